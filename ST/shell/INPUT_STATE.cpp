#include "ST/shell/INPUT_STATE.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "ST/files/UTF.h"

namespace {

// One 8-bit count step for a held key: a count that would wrap past 127 continues at 2, as ageing
// does, so that a long-held key is never read as released.
int8_t CountUp(int8_t value) {
  const int next = value + 1;
  return next > 127 ? int8_t{2} : static_cast<int8_t>(next);
}

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

void INPUT_STATE::Reset() {
  m_mouse = {};
  m_previousMouse = {};
  m_mouseDelta = {};
  m_leftButton = 0;
  m_rightButton = 0;
  m_leftReleasePending = false;
  m_rightReleasePending = false;
  m_keys.fill(0);
  m_keyUpPending.fill(false);
  m_lastKey = 0;
  m_lastKeyByte = 0;
  m_charReady = false;
  m_typedText.clear();
  m_textEdits.clear();
}

void INPUT_STATE::OnMouseMove(int x, int y) {
  m_previousMouse = m_mouse;
  m_mouse = {x, y};
  m_mouseDelta = {m_mouse.x - m_previousMouse.x, m_mouse.y - m_previousMouse.y};
}

// A press on a counter of 0 or less starts at 1: a press that follows a release within one update
// (a quick double click, clicks queued during a long update) is not lost. A release of a press that no
// update has seen yet (a touchpad tap, a fast click) is held back to the next update, so the press is
// seen first and the click completes.
void INPUT_STATE::SetButton(int32_t& counter, bool& releasePending, bool down) {
  if (down) {
    if (releasePending) {
      releasePending = false;
      return;
    }
    counter = counter <= 0 ? 1 : counter + 1;
  } else if (counter == 1) {
    releasePending = true;
  } else if (counter > 0) {
    counter = -1;
  }
}

bool INPUT_STATE::IsNonTypingKey(int key) {
  switch (key) {
    case 8:
    case 13:
    case 17:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 45:
    case 46:
    case 107:
      return true;
    default:
      return false;
  }
}

bool INPUT_STATE::IsEditingKey(int key) {
  return key == KEY_BACKSPACE || key == KEY_DELETE || key == KEY_LEFT || key == KEY_RIGHT;
}

void INPUT_STATE::AddTextEdit(int key, std::u16string text) {
  if (m_textEdits.size() >= MAX_TEXT_EDITS) return;
  m_textEdits.push_back({key, std::move(text)});
}

void INPUT_STATE::OnKeyDown(int key) {
  if (key <= 0 || key >= KEY_COUNT) return;
  std::printf("%d\n", key);
  m_typedText.clear();
  if (key == KEY_SHIFT) {
    // Caps Lock's slot stands in for Shift so that letters come out in capitals.
    if (m_keys[KEY_CAPS_LOCK] == 1) {
      m_keys[KEY_SHIFT] = m_keys[KEY_SHIFT] <= 0 ? int8_t{1} : CountUp(m_keys[KEY_SHIFT]);
    } else {
      m_keys[KEY_CAPS_LOCK] = 1;
      m_keys[KEY_SHIFT] = 1;
    }
    return;
  }
  int8_t& slot = m_keys[key];
  if (m_keyUpPending[key]) {
    m_keyUpPending[key] = false;
  } else {
    slot = slot <= 0 ? int8_t{1} : CountUp(slot);
  }
  m_lastKey = key;
  m_lastKeyByte = static_cast<uint8_t>(key & 0xFF);
  if (IsEditingKey(key)) AddTextEdit(key, {});
  if (IsNonTypingKey(key)) return;
  // The text of this press arrives after it (OnTextInput); until then it typed nothing.
  m_charReady = false;
}

void INPUT_STATE::OnKeyUp(int key) {
  if (key <= 0 || key >= KEY_COUNT) return;
  if (key == KEY_SHIFT) {
    m_keys[KEY_CAPS_LOCK] = 0;
    std::printf("shift unlock\n");
  }
  // As with buttons: a tap shorter than one update is released only after an update saw the press.
  if (m_keys[key] == 1) {
    m_keyUpPending[key] = true;
  } else if (m_keys[key] != 0) {
    m_keys[key] = -1;
  }
}

void INPUT_STATE::OnTextInput(std::string_view utf8) {
  std::u16string text;
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = UTF::NextChar(utf8, i).value_or(UTF::REPLACEMENT);
    // Tab, Escape, Enter, Backspace and their kin act through their key codes, never as text.
    if (IsControlCharacter(c)) continue;
    const size_t units = c >= 0x10000 ? 2 : 1;
    if (text.size() + units > MAX_TYPED_UNITS) break;
    if (units == 2) {
      const char32_t v = c - 0x10000;
      text += static_cast<char16_t>(0xD800 + (v >> 10));
      text += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      text += static_cast<char16_t>(c);
    }
  }
  if (text.empty()) return;
  if (!IsNonTypingKey(m_lastKey)) {
    m_charReady = true;
    AddTextEdit(0, text);
  }
  m_typedText = std::move(text);
}

int INPUT_STATE::Update() {
  for (int32_t* counter : {&m_leftButton, &m_rightButton}) {
    if (*counter > 127) *counter = 2;
    if (*counter != 0) ++*counter;
  }
  for (auto [counter, pending] : {std::pair{&m_leftButton, &m_leftReleasePending},
                                  std::pair{&m_rightButton, &m_rightReleasePending}}) {
    if (*pending) *counter = -1;
    *pending = false;
  }
  for (int k = 0; k < KEY_COUNT; ++k) {
    if (k == KEY_CAPS_LOCK || m_keys[k] == 0) continue;
    m_keys[k] = CountUp(m_keys[k]);
    if (m_keyUpPending[k]) m_keys[k] = -1;
    m_keyUpPending[k] = false;
  }
  m_lastKey = 0;
  m_lastKeyByte = 0;
  m_charReady = false;
  m_mouseDelta = {};
  m_textEdits.clear();
  return 1;
}

void INPUT_STATE::ClearButtons() {
  m_leftButton = 0;
  m_rightButton = 0;
  m_leftReleasePending = false;
  m_rightReleasePending = false;
}

void INPUT_STATE::GetMousePos(float& x, float& y) const {
  x = static_cast<float>(m_mouse.x);
  y = static_cast<float>(m_mouse.y);
}

void INPUT_STATE::GetMousePosInt(int& x, int& y) const {
  x = m_mouse.x;
  y = m_mouse.y;
}

void INPUT_STATE::GetMouseDelta(int& x, int& y) const {
  x = m_mouseDelta.x;
  y = m_mouseDelta.y;
}

int8_t INPUT_STATE::GetKey(int key) const {
  if (key < 0 || key >= KEY_COUNT) return 0;
  return m_keys[key];
}

std::string INPUT_STATE::GetTypedTextUtf8() const { return UTF::ToUtf8(m_typedText); }

bool INPUT_STATE::MouseInRect(int x, int y, int width, int height) const {
  return x < m_mouse.x && m_mouse.x < x + width && y < m_mouse.y && m_mouse.y < y + height;
}

bool INPUT_STATE::MouseInCircle(float cx, float cy, float radius) const {
  const float dx = static_cast<float>(m_mouse.x) - cx;
  const float dy = static_cast<float>(m_mouse.y) - cy;
  return std::sqrt(dx * dx + dy * dy) < radius;
}

VECTOR2I INPUT_STATE::ClientToLogical(const SCREEN_FIT& fit, int sx, int sy) {
  // x = dx - dx / sw * (sw - w): dx * w / sw up to rounding, truncated toward zero.
  auto axis = [](int s, int shift, int scaled, int logical) {
    const double d = static_cast<double>(s) - shift;
    if (scaled <= 0 || logical <= 0) return static_cast<int>(std::trunc(d));
    return static_cast<int>(std::trunc(d - d / scaled * (scaled - logical)));
  };
  return {axis(sx, fit.shiftX, fit.scaledWidth, fit.logicalWidth),
          axis(sy, fit.shiftY, fit.scaledHeight, fit.logicalHeight)};
}
