/*
 * Reads a project file's text into field assignments. SingleByteText refuses or trims the text,
 * ForEachLine splits it, MatchingKey picks each line's key from the given table, Decode converts
 * the rest of the line by the key's kind, and FoldAssignments collapses repeated non-memo fields.
 * Every line is decoded before any result is returned, so a bad choice throws before the caller
 * applies anything.
 */
#include "workbench/model/project/ProjectReader.h"

#include <array>

#include "core/AppError.h"
#include "core/Conversions.h"
#include "workbench/model/project/ProjectLines.h"

namespace qv {

namespace {

constexpr std::size_t kKeyLength = 3;

FieldAssignment Decode(const ProjectKey& key, std::string_view value) {
    // Only the member that the kind uses is set; the others keep their defaults.
    FieldAssignment assignment{key.field, key.kind, {}, 0, false};
    switch (key.kind) {
    case FieldKind::Text:
    case FieldKind::MemoLine: assignment.text.assign(value); break;
    case FieldKind::Choice: assignment.choice = DecodeChoice(value); break;
    case FieldKind::CheckBox: assignment.checked = DecodeCheckBox(value); break;
    }
    return assignment;
}

}  // namespace

const ProjectKey* MatchingKey(std::string_view line, std::span<const ProjectKey> keys) {
    if (line.size() < kKeyLength) return nullptr;
    const std::string_view head = line.substr(0, kKeyLength);
    for (const ProjectKey& key : keys)
        if (key.key == head) return &key;
    return nullptr;
}

// Only the first character is converted, so "3abc" gives 3; an empty value or a non-digit start
// throws AppError from the conversion.
int DecodeChoice(std::string_view value) { return StrToInt(std::string(value.substr(0, 1))); }

// Anything but a leading '0' ticks the box, an empty value included: "0" and "07" untick, while
// "1", "x" and "" tick.
bool DecodeCheckBox(std::string_view value) { return value.empty() || value.front() != '0'; }

bool StartsWithUtf8Mark(std::string_view fileText) { return fileText.starts_with(kUtf8Mark); }

std::string_view SingleByteText(std::string_view fileText, const std::string& fileName) {
    const bool utf16 = fileText.starts_with("\xFF\xFE") || fileText.starts_with("\xFE\xFF");
    if (utf16 || fileText.find('\0') != std::string_view::npos)
        throw AppError(FormatMessage1(kNotSingleByteText, fileName));
    if (StartsWithUtf8Mark(fileText)) fileText.remove_prefix(kUtf8Mark.size());
    return fileText;
}

std::vector<FieldAssignment> ReadProjectLines(std::string_view fileText, std::span<const ProjectKey> keys,
                                              const std::string& fileName) {
    const std::string_view text = SingleByteText(fileText, fileName);
    std::vector<FieldAssignment> assignments;
    ForEachLine(text, [&](std::string_view line) {
        if (const ProjectKey* key = MatchingKey(line, keys)) assignments.push_back(Decode(*key, line.substr(kKeyLength)));
    });
    return assignments;
}

std::vector<FieldAssignment> FoldAssignments(std::vector<FieldAssignment> lineByLine) {
    // Where each field's one assignment stands in `folded`.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // One slot per field, holding the index in `folded` of that field's single entry, or kNone
    // before its first line.
    std::array<std::size_t, kProjectFieldCount> valueAt;
    valueAt.fill(kNone);
    std::vector<FieldAssignment> folded;
    for (FieldAssignment& assignment : lineByLine) {
        // Memo lines are never folded; each keeps its own place, so the lines append in file
        // order.
        if (assignment.kind == FieldKind::MemoLine) {
            folded.push_back(std::move(assignment));
            continue;
        }
        std::size_t& at = valueAt[static_cast<std::size_t>(assignment.field)];
        if (at != kNone) {
            // A repeat overwrites in place: for L06 "a", L05 "x", L06 "b", the result is L06 "b"
            // followed by L05 "x".
            folded[at] = std::move(assignment);
            continue;
        }
        at = folded.size();
        folded.push_back(std::move(assignment));
    }
    return folded;
}

std::vector<FieldAssignment> ReadProjectFile(std::string_view fileText, std::span<const ProjectKey> keys,
                                             const std::string& fileName) {
    return FoldAssignments(ReadProjectLines(fileText, keys, fileName));
}

std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText,
                                                 const std::string& fileName) {
    return ReadProjectFile(fileText, PageKeys(page), fileName);
}

std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText, const std::string& fileName) {
    return ReadProjectFile(fileText, WholeProjectReadKeys(), fileName);
}

}  // namespace qv
