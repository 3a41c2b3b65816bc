// Owners for the system handles the program creates.
#pragma once

#include <windows.h>

#include <utility>

namespace quillora::ui {

// A handle released by `Release` when its owner goes, unless handed on.
template <typename Handle, void (*Release)(Handle)>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(Handle handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    void reset(Handle handle = nullptr) {
        if (handle_) Release(handle_);
        handle_ = handle;
    }
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_ = nullptr;
};

template <typename Handle>
void deleteGdiObject(Handle object) { DeleteObject(object); }
inline void deleteDC(HDC dc) { DeleteDC(dc); }
inline void destroyIcon(HICON icon) { DestroyIcon(icon); }
inline void freeGlobal(HGLOBAL memory) { GlobalFree(memory); }
inline void destroyMenu(HMENU menu) { DestroyMenu(menu); }
inline void closeKey(HKEY key) { RegCloseKey(key); }
inline void destroyAccelerators(HACCEL accelerators) { DestroyAcceleratorTable(accelerators); }

// A font, bitmap or brush.
template <typename Handle>
using GdiObject = OwnedHandle<Handle, &deleteGdiObject<Handle>>;
using MemoryDC = OwnedHandle<HDC, &deleteDC>;
using OwnedIcon = OwnedHandle<HICON, &destroyIcon>;
// Movable global memory, freed unless released to a new owner (the clipboard).
using GlobalMemory = OwnedHandle<HGLOBAL, &freeGlobal>;
// A menu with its submenus.
using OwnedMenu = OwnedHandle<HMENU, &destroyMenu>;
using RegistryKey = OwnedHandle<HKEY, &closeKey>;
using OwnedAccelerators = OwnedHandle<HACCEL, &destroyAccelerators>;

// Selects a GDI object into a device context for the length of a scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window's device context for the length of a scope.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Locks global memory for the length of a scope.
template <typename T>
class GlobalLock {
public:
    explicit GlobalLock(HGLOBAL memory) : memory_(memory), data_(static_cast<T*>(::GlobalLock(memory))) {}
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;
    ~GlobalLock() {
        if (data_) GlobalUnlock(memory_);
    }
    T* get() const { return data_; }

private:
    HGLOBAL memory_;
    T* data_;
};

}  // namespace quillora::ui
