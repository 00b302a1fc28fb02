// The system's record of whether the program opens at login. Nothing is cached: the user can change it there too.
#pragma once

#include <memory>

namespace veltora {

class LoginItem {
public:
    virtual ~LoginItem() = default;

    virtual bool isEnabled() const = 0;

    /// Fails when the system refuses.
    virtual void setEnabled(bool enabled) = 0;
};

std::unique_ptr<LoginItem> makeLoginItem();

} // namespace veltora
