#pragma once

#include <array>
#include <string_view>

/// Where authoring tools keep component templates and their metadata.
namespace motte::UITemplateData {

inline constexpr std::string_view TEMPLATE_PATH = "Assets/ResourcesLib/Components";
inline constexpr std::string_view RETAIN_PROPERY_PATH = "Assets/Editor/UI/UITemplate/Retainproperty";
inline constexpr std::string_view TEMPLATE_META_PATH = "Assets/ResourcesLib/UITemplateMeta";
inline constexpr std::array<std::string_view, 2> TEMPLATE_FOLDERS{"ResourcesData/UI", "ResourcesData/Scenes"};

}  // namespace motte::UITemplateData
