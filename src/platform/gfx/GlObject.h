#pragma once

#include <utility>

namespace quendrow {

/// Owns the name of an OpenGL object. It must go before the GL context does.
class GlObject {
public:
    using Release = void (*)(unsigned name);

    GlObject(unsigned name, Release release) : name_(name), release_(release) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() {
        if (name_ != 0)
            release_(name_);
    }

    unsigned name() const { return name_; }

private:
    unsigned name_;
    Release release_;
};

} // namespace quendrow
