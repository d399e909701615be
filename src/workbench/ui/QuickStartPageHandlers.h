#pragma once
// The Quick Start page.
namespace qv::ui {

class TFormQuorvaneArtificer;

class QuickStartPageHandlers {
public:
    explicit QuickStartPageHandlers(TFormQuorvaneArtificer& form);

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
