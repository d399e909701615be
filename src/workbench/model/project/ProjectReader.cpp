#include "workbench/model/project/ProjectReader.h"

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

FieldAssignment Decode(const ProjectKey& key, std::string_view value) {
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

int DecodeChoice(std::string_view value) { return StrToInt(std::string(value.substr(0, 1))); }

bool DecodeCheckBox(std::string_view value) { return value.empty() || value.front() != '0'; }

std::vector<FieldAssignment> ReadProjectAssignments(std::string_view fileText, std::span<const ProjectKey> keys) {
    std::vector<FieldAssignment> assignments;
    ForEachLine(fileText, [&](std::string_view line) {
        if (const ProjectKey* key = MatchingKey(line, keys))
            assignments.push_back(Decode(*key, line.substr(kKeyLength)));
    });
    return assignments;
}

std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText) {
    return ReadProjectAssignments(fileText, PageKeys(page));
}

std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText) {
    return ReadProjectAssignments(fileText, WholeProjectReadKeys());
}

}  // namespace qv
