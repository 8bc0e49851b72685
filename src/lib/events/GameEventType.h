/*
 * Gives C++ code one constant per event name, for use as the `eventType` of the event bus. The bus
 * looks a name up by its full text, case included, and a send that finds no list just returns. A
 * changed text therefore still compiles, but handlers registered under the old one are no longer
 * reached, and nothing reports it. Two constants with equal text would share their handlers, so
 * each text must stay unique.
 */
#pragma once

#include <string_view>

namespace motte {

/// The names of the game's events. Scripts use the same texts, so the misspelt ones stay as they are.
struct GameEventType {
  static constexpr std::string_view DYNAMIC_RES_DOWN_LOAD_COMPLETE = "DYNAMIC_RES_DOWN_LOAD_COMPLETE";
  static constexpr std::string_view DYNAMIC_RES_DOWN_LOAD_PROGRESS = "DYNAMIC_RES_DOWN_LOAD_PROGRESS";
  static constexpr std::string_view DYNAMIC_RES_DOWN_LOAD_ERROR = "DYNAMIC_RES_DOWN_LOAD_ERROR";
  static constexpr std::string_view GAME_UPDATE_ERROR = "GAME_UPDATE_ERROR";
  static constexpr std::string_view GAME_SERVER_TIME_UPDATE = "GAME_SERVER_TIME_UPDATE";
  static constexpr std::string_view APPLICATION_QUIT = "APPLICATION_QUIT";
  static constexpr std::string_view APPLICATION_RESTART = "APPLICATION_RESTART";
  static constexpr std::string_view ON_APPLICATION_PAUSE = "ON_APPLICATION_PAUSE";
  static constexpr std::string_view START_GAME_LUA_MAIN = "START_GAME_LUA_MAIN";
  static constexpr std::string_view LOGIN_COMPLETE = "LOGIN_COMPLETE";
  static constexpr std::string_view LOG_WRITE = "LOG_WRITE";
  static constexpr std::string_view INIT_GAME_START_PROGRESS = "INIT_GAME_START_PROGRESS";
  // Also the beginning of `UPDATE_GAME_START_PROGRESS_TIPS`, but the bus matches whole names, so a
  // handler for one does not get the other.
  static constexpr std::string_view UPDATE_GAME_START_PROGRESS = "UPDATE_GAME_START_PROGRESS";
  static constexpr std::string_view DISABLE_GAME_START_PROGRESS = "DISABLE_GAME_START_PROGRESS";
  static constexpr std::string_view UPDATE_GAME_START_PROGRESS_TIPS = "UPDATE_GAME_START_PROGRESS_TIPS";
  static constexpr std::string_view START_GAME_START_PROGRESS_TIPS = "START_GAME_START_PROGRESS_TIPS";
  static constexpr std::string_view GAME_START_SET_PROGRESS_SHOW = "GAME_START_SET_PROGRESS_SHOW";
  static constexpr std::string_view GAME_START_SET_TIPS_SHOW = "GAME_START_SET_TIPS_SHOW";
  static constexpr std::string_view CHANGE_LANGUAGE = "CHANGE_LANGUAGE";
  static constexpr std::string_view KEYBOARD_STATUS_CHANGE = "KEYBOARD_STATUS_CHANGE";
  // Here and in the next constant the text is in mixed case, unlike the identifier. Code that
  // builds the key from the identifier would miss the handlers.
  static constexpr std::string_view SDK_EVENT_TYPE = "SDK_Event_Type";
  static constexpr std::string_view SDK_EVENT_ERROR_TYPE = "SDK_Event_Error_Type";
  static constexpr std::string_view SCREENSHOT_COMPLETE = "SCREENSHOT_COMPLETE";
  // Spelt `LIFE` here but `LIEF` in the closing counterpart, so neither name can be derived from
  // the other.
  static constexpr std::string_view WINDOW_LIFE_READY_OPEN = "WINDOW_LIFE_READY_OPEN";
  static constexpr std::string_view WINDOW_LOAD = "WINDOW_LOAD";
  // The spelling `COMPLEGE` is part of the key, in the text as well as in the identifier.
  static constexpr std::string_view WINDOW_LOAD_COMPLEGE = "WINDOW_LOAD_COMPLEGE";
  static constexpr std::string_view WINDOW_LOAD_STOP = "WINDOW_LOAD_STOP";
  static constexpr std::string_view WINDOW_OPEN = "WINDOW_OPEN";
  static constexpr std::string_view WINDOW_LIEF_READY_CLOSE = "WINDOW_LIEF_READY_CLOSE";
  static constexpr std::string_view WINDOW_CLOSE = "WINDOW_CLOSE";
  static constexpr std::string_view WINDOW_SHOW = "WINDOW_SHOW";
  static constexpr std::string_view WINDOW_HIDE = "WINDOW_HIDE";
  static constexpr std::string_view KEYBOARD_CLICK_EMOJI = "KEYBOARD_CLICK_EMOJI";
  static constexpr std::string_view KEYBOARD_OPEN_CLOSE = "KEYBOARD_OPEN_CLOSE";
  static constexpr std::string_view WRITE_FILE_FROM_STEAMINGASSEET = "WRITE_FILE_FROM_STEAMINGASSEET";
  static constexpr std::string_view UPLOAD_INFO = "UPLOAD_INFO";
  static constexpr std::string_view UPLOAD_HEAD_PIC = "UPLOAD_HEAD_PIC";
  static constexpr std::string_view SCENE_CHANGE_DISPOSE = "SCENE_CHANGE_DISPOSE";
};

}  // namespace motte
