#pragma once
// The Lock page: field checks, splash choices, generation of the command line and the batch file.
namespace qv::ui {

class TFormQuorvaneArtificer;

class LockPageHandlers {
public:
    explicit LockPageHandlers(TFormQuorvaneArtificer& form);

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
