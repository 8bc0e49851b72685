/*
 * Keeps the chosen index within the options, shows that option in the caption, and builds the open
 * list out of copies. `Show` works out where the item and its parts lie as name paths in the
 * template, instantiates the template, and follows the same paths in the copy. Choosing an item
 * goes through `SetValue`, so it clamps and notifies as a call from outside does. `_list` doubles
 * as the open state: `Show` fills it and `Hide` empties it.
 */
#include "host/canvas/Dropdown.h"

#include <fmt/format.h>

#include "host/canvas/Button.h"
#include "host/canvas/Canvas.h"
#include "host/canvas/CanvasImage.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/RectTransform.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The names that lead from `ancestor` down to `transform`; empty for the ancestor itself.
std::string PathBelow(const Transform& ancestor, const Transform& transform) {
  // Names go in front on the way up: `Label` in `Item` in `Content` gives `Content/Item/Label`.
  // The walk runs on to the root if it never meets `ancestor`.
  std::string path;
  for (const Transform* at = &transform; at && at != &ancestor; at = at->parentInWalk()) {
    path = path.empty() ? at->sceneObject().name : at->sceneObject().name + "/" + path;
  }
  return path;
}

// An empty path stands for the ancestor itself, which is how a part that is the item itself is
// found in each copy.
Handle<Transform> FindBelow(const Transform& ancestor, const std::string& path) {
  return path.empty() ? Handle<Transform>(const_cast<Transform&>(ancestor)) : ancestor.Find(path);
}

/// The root canvas that the object is drawn on.
Handle<Canvas> RootCanvasOf(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parentInWalk()) {
    const Handle<Canvas> canvas = at->sceneObject().GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->isRootCanvas()) return canvas;
  }
  return {};
}

}  // namespace

void Dropdown::SetValue(int value) {
  const int previous = _value;
  SetValueWithoutNotify(value);
  // The comparison comes after clamping: with three options and 2 chosen, `SetValue(9)` ends at 2
  // again and invokes nothing.
  if (_value != previous && _isCreated && onValueChanged) onValueChanged->Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // Without options the upper bound would be -1, and `std::clamp` is undefined when it lies below
  // the lower one.
  _value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) AddOption(text);
}

void Dropdown::AddOption(std::string text) {
  const auto option = New<DropdownOption>();
  option->text = std::move(text);
  options.push_back(option);
  if (options.size() == 1) RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  _value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // `options` is public and may have shrunk since the value was set, so an index past its end
  // shows a blank caption.
  const DropdownOption* shown = _value < static_cast<int>(options.size()) ? options[_value].get() : nullptr;
  if (captionText) captionText->text = shown ? shown->text : std::string();
  if (captionImage) {
    captionImage->sprite = shown ? shown->image : nullptr;
    captionImage->SetEnabled(static_cast<bool>(captionImage->sprite));
  }
}

bool Dropdown::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(sceneObject());
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable()) return;
  const Handle<Canvas> canvas = RootCanvasOf(sceneObject());
  const Component* itemPart = itemText ? static_cast<Component*>(itemText.get()) : itemImage.get();
  if (!canvas || !templateRect || !itemPart || !itemPart->transform().IsChildOf(templateRect->transform())) {
    Log::Error(fmt::format("{}: a drop-down needs a root canvas, a template and an item text or image in it",
                           sceneObject().name));
    return;
  }
  const Transform& original = templateRect->transform();
  // With `Content/Item/Label` and a `Button` on `Item`, the climb stops at `Item`, `itemPath` is
  // `Content/Item` and `textPath` is `Label`. With no `Button` below the template, the part itself
  // is the item.
  Handle<Transform> item = itemPart->transform();
  while (item.get() != &original && !item->sceneObject().GetComponent<Button>()) item = item->parent();
  if (item.get() == &original) item = itemPart->transform();
  const std::string itemPath = PathBelow(original, *item);
  const std::string textPath = itemText ? PathBelow(*item, itemText->transform()) : std::string();
  const std::string imagePath = itemImage ? PathBelow(*item, itemImage->transform()) : std::string();

  // The blocker goes first, so that the list lies over it.
  _blocker = SceneObject::Create("Blocker", canvas->transform());
  const Handle<RectTransform> cover = _blocker->AddComponent<RectTransform>();
  cover->SetAnchorMin({0, 0});
  cover->SetAnchorMax({1, 1});
  cover->SetSizeDelta({});
  cover->SetAnchoredPosition({});
  // Fully transparent, yet a graphic that the pointer can stop at, so a click beside the list
  // lands here.
  _blocker->AddComponent<CanvasImage>()->color = Color{0, 0, 0, 0};
  _blocker->AddComponent<Button>()->onClick->AddListener({this, &Dropdown::Hide});

  // Active first, so that its rectangles are placed where the template's are, and keep that place on the canvas.
  _list = SceneObject::Instantiate(original.sceneObject(), original.parent());
  _list->name = "Dropdown List";
  _list->SetActive(true);
  _list->transform().SetParent(canvas->transform(), true);
  const Handle<Transform> firstItem = FindBelow(_list->transform(), itemPath);
  if (firstItem.get() == &_list->transform()) return;
  const Handle<RectTransform> firstRect = firstItem->sceneObject().GetComponent<RectTransform>();
  const float pitch = firstRect ? firstRect->rect().height : 0;
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    const Handle<SceneObject> copy = SceneObject::Instantiate(firstItem->sceneObject(), firstItem->parent());
    copy->name = fmt::format("Item {}: {}", index, options[index]->text);
    copy->SetActive(true);
    if (const Handle<RectTransform> rect = copy->GetComponent<RectTransform>()) {
      // Y grows upwards, so later items go down: with a height of 20 and the first at -10, index 2
      // lies at -50.
      rect->SetAnchoredPosition(firstRect->anchoredPosition() - Vector2{0, pitch * static_cast<float>(index)});
    }
    // `textPath` is empty both without an `itemText` and when the item holds it itself, so
    // `itemText` is tested too.
    if (const Handle<Transform> text = FindBelow(copy->transform(), textPath); itemText && text) {
      if (const Handle<CanvasText> shown = text->sceneObject().GetComponent<CanvasText>()) {
        shown->text = options[index]->text;
      }
    }
    if (const Handle<Transform> image = FindBelow(copy->transform(), imagePath); itemImage && image) {
      if (const Handle<CanvasImage> shown = image->sceneObject().GetComponent<CanvasImage>()) {
        shown->sprite = options[index]->image;
      }
    }
    // `index` is captured by value, so each button chooses its own option after the loop has moved
    // on.
    copy->GetOrAddComponent<Button>()->onClick->AddListener({this, [this, index] { Choose(index); }});
  }
  firstItem->sceneObject().SetActive(false);
}

// Clearing the handles makes `isExpanded` false, so the next `Show` builds a new list. With
// nothing open this changes nothing.
void Dropdown::Hide() {
  for (Handle<SceneObject>* part : {&_list, &_blocker}) {
    if (*part) {
      (*part)->SetActive(false);
      (*part)->Destroy();
    }
    *part = {};
  }
}

void Dropdown::OnCreate() {
  _isCreated = true;
  RefreshShownValue();
}

void Dropdown::OnPointerEvent(PointerEventKind kind, PointerEvent& /*event*/) {
  if (kind != PointerEventKind::Click) return;
  isExpanded() ? Hide() : Show();
}

void Dropdown::Choose(int index) {
  // Listeners of `onValueChanged` run while the list is still open.
  SetValue(index);
  Hide();
}

}  // namespace motte::inline host
