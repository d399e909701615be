#pragma once
// Page files and whole-project files: the File menu's page and project commands.
namespace qv::ui {

class TFormQuorvaneArtificer;

class ProjectFileHandlers {
public:
    explicit ProjectFileHandlers(TFormQuorvaneArtificer& form);

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
