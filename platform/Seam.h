// A seam: the one place where the program reaches something outside itself (a
// message box, the desktop's link opener, a font chooser, ...). Normal runs
// call the real function; a test puts a fake in its place for a while and
// then gives the previous one back (tests/platform/Fakes.h has the scoped form).
#pragma once

#include <functional>
#include <utility>

namespace Platform {

template <typename Signature>
class Seam;

template <typename Result, typename... Args>
class Seam<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Result (*real)(Args...))
        : m_real(real)
    {
    }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    Result operator()(Args... args) const
    {
        if (m_fake)
            return m_fake(std::forward<Args>(args)...);
        return m_real(std::forward<Args>(args)...);
    }

    // Puts `fake` in place of what answers now (an empty function: the real
    // one again) and returns what answered before.
    Function Replace(Function fake)
    {
        Function previous = std::move(m_fake);
        m_fake = std::move(fake);
        return previous;
    }

private:
    Result (*m_real)(Args...);
    Function m_fake;
};

} // namespace Platform
