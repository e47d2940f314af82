#pragma once
// A flag that is set while any of its holds lasts. Work that must not be
// interrupted by the handlers it sets off (filling the output settings
// panel raises the same change signals as the user's choices) holds the
// flag for its length; the handlers ask whether it is held. A hold ends
// with its scope, on every path out.

#include <utility>

namespace tessaly {

class HeldFlag {
public:
    class [[nodiscard]] Hold {
    public:
        explicit Hold(HeldFlag& flag)
            : flag_(&flag)
        {
            ++flag_->holds_;
        }
        Hold(Hold&& other) noexcept
            : flag_(std::exchange(other.flag_, nullptr))
        {
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold()
        {
            if (flag_)
                --flag_->holds_;
        }

    private:
        HeldFlag* flag_;
    };

    Hold Set() { return Hold(*this); }
    bool IsSet() const { return holds_ > 0; }

private:
    int holds_ = 0;
};

} // namespace tessaly
