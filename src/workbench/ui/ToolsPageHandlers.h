#pragma once
// The Tools page: sample code, test runs and the file CRC tool.
namespace qv::ui {

class TFormQuorvaneArtificer;

class ToolsPageHandlers {
public:
    explicit ToolsPageHandlers(TFormQuorvaneArtificer& form);

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
