#pragma once
// Hands out the ids that tie a task record to the converter's events. Ids
// are not reused while the program runs.

#include <cstdint>

namespace tessaly {

class TaskIdSource {
public:
    std::int32_t Next() { return next_++; }
    // How many ids were handed out.
    std::int32_t Issued() const { return next_; }

private:
    std::int32_t next_ = 0;
};

} // namespace tessaly
