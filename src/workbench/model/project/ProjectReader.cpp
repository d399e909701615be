#include "workbench/model/project/ProjectReader.h"

#include <array>

#include "core/AppError.h"
#include "core/Conversions.h"
#include "workbench/model/project/ProjectLines.h"

namespace qv {

namespace {

constexpr std::size_t kKeyLength = 3;

const ProjectKey* MatchingKey(std::string_view line, std::span<const ProjectKey> keys) {
    if (line.size() < kKeyLength) return nullptr;
    const std::string_view head = line.substr(0, kKeyLength);
    for (const ProjectKey& key : keys)
        if (key.key == head) return &key;
    return nullptr;
}

// A value as a field or a memo line can hold it: it ends at a NUL byte.
std::string_view UpToNul(std::string_view value) { return value.substr(0, value.find('\0')); }

FieldAssignment Decode(const ProjectKey& key, std::string_view value) {
    FieldAssignment assignment{key.field, key.kind, {}, 0, false};
    switch (key.kind) {
    case FieldKind::Text:
    case FieldKind::MemoLine: assignment.text.assign(UpToNul(value)); break;
    case FieldKind::Choice: assignment.choice = DecodeChoice(value); break;
    case FieldKind::CheckBox: assignment.checked = DecodeCheckBox(value); break;
    }
    return assignment;
}

}  // namespace

int DecodeChoice(std::string_view value) { return StrToInt(std::string(value.substr(0, 1))); }

bool DecodeCheckBox(std::string_view value) { return value.empty() || value.front() != '0'; }

std::string_view SingleByteText(std::string_view fileText, const std::string& fileName) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const bool utf16 = fileText.starts_with("\xFF\xFE") || fileText.starts_with("\xFE\xFF");
    if (fileText.starts_with(kUtf8Mark)) fileText.remove_prefix(kUtf8Mark.size());
    const std::string_view firstLine = fileText.substr(0, fileText.find_first_of("\r\n"));
    if (utf16 || firstLine.find('\0') != std::string_view::npos)
        throw AppError(FormatMessage1(kNotSingleByteText, fileName));
    return fileText;
}

std::vector<FieldAssignment> ReadProjectAssignments(std::string_view fileText, std::span<const ProjectKey> keys,
                                                    const std::string& fileName) {
    const std::string_view text = SingleByteText(fileText, fileName);
    std::vector<FieldAssignment> assignments;
    // Where each text field's and the check box's value stands in `assignments`.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::array<std::size_t, kProjectFieldCount> valueAt;
    valueAt.fill(kNone);
    ForEachLine(text, [&](std::string_view line) {
        const ProjectKey* key = MatchingKey(line, keys);
        if (!key) return;
        FieldAssignment assignment = Decode(*key, line.substr(kKeyLength));
        if (key->kind != FieldKind::Text && key->kind != FieldKind::CheckBox) {
            assignments.push_back(std::move(assignment));
            return;
        }
        std::size_t& at = valueAt[static_cast<std::size_t>(key->field)];
        if (at != kNone) {
            assignments[at] = std::move(assignment);
            return;
        }
        at = assignments.size();
        assignments.push_back(std::move(assignment));
    });
    return assignments;
}

std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText,
                                                 const std::string& fileName) {
    return ReadProjectAssignments(fileText, PageKeys(page), fileName);
}

std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText, const std::string& fileName) {
    return ReadProjectAssignments(fileText, WholeProjectReadKeys(), fileName);
}

}  // namespace qv
