#pragma once
// Keyboard keys, numbered as the engine numbers them, with their names for scripts and logs.

#include <optional>
#include <string_view>

namespace Fernix::Platform {

// clang-format off
// KEY(name, value)
#define FERNIX_KEY_CODES(KEY)                                                                       \
    KEY(None, 0) KEY(Backspace, 8) KEY(Tab, 9) KEY(Return, 13) KEY(Escape, 27) KEY(Space, 32)        \
    KEY(Alpha0, 48) KEY(Alpha1, 49) KEY(Alpha2, 50) KEY(Alpha3, 51) KEY(Alpha4, 52)                  \
    KEY(Alpha5, 53) KEY(Alpha6, 54) KEY(Alpha7, 55) KEY(Alpha8, 56) KEY(Alpha9, 57)                  \
    KEY(A, 97) KEY(B, 98) KEY(C, 99) KEY(D, 100) KEY(E, 101) KEY(F, 102) KEY(G, 103)                 \
    KEY(H, 104) KEY(I, 105) KEY(J, 106) KEY(K, 107) KEY(L, 108) KEY(M, 109) KEY(N, 110)              \
    KEY(O, 111) KEY(P, 112) KEY(Q, 113) KEY(R, 114) KEY(S, 115) KEY(T, 116) KEY(U, 117)              \
    KEY(V, 118) KEY(W, 119) KEY(X, 120) KEY(Y, 121) KEY(Z, 122) KEY(Delete, 127)                     \
    KEY(UpArrow, 273) KEY(DownArrow, 274) KEY(RightArrow, 275) KEY(LeftArrow, 276)                   \
    KEY(F1, 282) KEY(F2, 283) KEY(F3, 284) KEY(F4, 285) KEY(F5, 286) KEY(F6, 287)                    \
    KEY(F7, 288) KEY(F8, 289) KEY(F9, 290) KEY(F10, 291) KEY(F11, 292) KEY(F12, 293)                 \
    KEY(RightShift, 303) KEY(LeftShift, 304) KEY(RightControl, 305) KEY(LeftControl, 306)            \
    KEY(RightAlt, 307) KEY(LeftAlt, 308)
// clang-format on

#define FERNIX_KEY_CODE_ENUMERATOR(name, value) name = value,
enum class KeyCode { FERNIX_KEY_CODES(FERNIX_KEY_CODE_ENUMERATOR) };
#undef FERNIX_KEY_CODE_ENUMERATOR

// "UpArrow", "A", "Alpha1"; "" for a value outside the enumeration.
std::string_view KeyCodeName(KeyCode key);
// The key with that name, ignoring case; digits alone ("1") name the number-row keys.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace Fernix::Platform
