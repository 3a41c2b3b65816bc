#include "remote.hpp"

#include <commctrl.h>

#include <stdexcept>

namespace quillora::gui {

namespace {

// Memory in the program's address space, freed with its owner.
class RemoteBuffer {
public:
    RemoteBuffer(HANDLE process, std::size_t bytes)
        : process_(process), address_(VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE)), bytes_(bytes) {
        if (!address_) throw std::runtime_error("cannot lend memory to the program");
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    ~RemoteBuffer() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }

    LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
    void write(const void* data, std::size_t bytes) const { WriteProcessMemory(process_, address_, data, std::min(bytes, bytes_), nullptr); }
    template <typename T>
    std::vector<T> read(std::size_t count) const {
        std::vector<T> values(count);
        ReadProcessMemory(process_, address_, values.data(), std::min(count * sizeof(T), bytes_), nullptr);
        return values;
    }

private:
    HANDLE process_;
    void* address_;
    std::size_t bytes_;
};

}  // namespace

std::vector<int> statusBarEdges(const Program& program, HWND bar) {
    constexpr int maxParts = 16;
    RemoteBuffer buffer(program.process(), maxParts * sizeof(int));
    const auto parts = static_cast<std::size_t>(SendMessageW(bar, SB_GETPARTS, maxParts, buffer.address()));
    return buffer.read<int>(parts);
}

std::wstring statusBarText(const Program& program, HWND bar, int part) {
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0));
    RemoteBuffer buffer(program.process(), (length + 1u) * sizeof(wchar_t));
    SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), buffer.address());
    const std::vector<wchar_t> text = buffer.read<wchar_t>(length);
    return {text.begin(), text.end()};
}

void sendDpiChanged(const Program& program, HWND window, UINT dpi, const RECT& suggested) {
    RemoteBuffer buffer(program.process(), sizeof suggested);
    buffer.write(&suggested, sizeof suggested);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), buffer.address());
}

}  // namespace quillora::gui
