/*
 * Holds resource paths as compile-time constants, inline so that every file including them shares
 * one definition.
 */
#pragma once

#include <string_view>

/// The resource paths of the basic component templates.
namespace motte::UIPathType {

inline constexpr std::string_view LABEL = "UI/UIComponents/Common/UI/UILabel";
inline constexpr std::string_view SPRITE = "UI/UIComponents/Common/UI/UISprite";
inline constexpr std::string_view BUTTON = "UI/UIComponents/Common/UI/UIButton";
// Ends in a slash, unlike its neighbours: it is a prefix, and a template's name has to be added to
// make a full path.
inline constexpr std::string_view CHECK_BOX = "UI/UIComponents/Common/CheckBoxTemplate/";
inline constexpr std::string_view INPUT = "UI/UIComponents/Common/UI/UIInput";
inline constexpr std::string_view PROGRESS_BAR = "UI/UIComponents/Common/UI/UIProgressbar";
inline constexpr std::string_view SCROLL_VIEW = "UI/UIComponents/Common/UI/UIScrollView";
inline constexpr std::string_view BACKGROUND = "UI/UIComponents/Common/Background/CommonBg";
inline constexpr std::string_view CONFIRMBOXBNTPATH =
    "UI/UIComponents/Common/ButtonTemplate/ButtonLabel/UIBLTmp_gongnengbtn4_76493b";
// Also a prefix that ends in a slash, so add the rest without another one.
inline constexpr std::string_view LOCALIZATIONPATH = "LocalizationText/";
inline constexpr std::string_view ATLAS_COMMON = "UI/Atlas/Common/CommonAtlas";

}  // namespace motte::UIPathType
