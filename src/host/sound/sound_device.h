#pragma once

#include <memory>
#include <span>

namespace host {

/// An open OpenAL device with its context made current. There is one at a time.
class SoundDevice {
public:
    /// The system's default output; null if there is none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();

    /// A device that plays to nothing and mixes only when Render asks; null if OpenAL has none.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    ~SoundDevice();

    /// Mixes a loopback device's next samples, left and right by turns.
    void Render(std::span<float> samples);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<SoundDevice> WithContext(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> m_handles;
};

} // namespace host
