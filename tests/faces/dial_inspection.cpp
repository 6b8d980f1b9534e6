#include "dial_inspection.h"

namespace velmora {
namespace {

void collect(const DisplayList& list, std::vector<const Element*>& out) {
  for (const Element& element : list) {
    out.push_back(&element);
    if (const auto* group = std::get_if<Group>(&element.shape)) collect(group->children, out);
  }
}

}  // namespace

const Palette& markerColours() {
  static const Palette palette{
      "#000001", "#000002", "#000003", "#000004", "#000005", "#000006", "#000007",
      "#000008", "#000009", "#00000a", "#00000b", "#00000c", "#00000d", "#00000e",
      "#00000f", "#000010", "#000011", "#000012", "rgba(0,0,19,0.5)"};
  return palette;
}

LocalDateTime momentOn(CivilDay day, int hour, int minute, int second, int millisecond) {
  return {day, hour, minute, second, millisecond, weekdayOf(day)};
}

std::vector<const Element*> allElements(const DisplayList& list) {
  std::vector<const Element*> out;
  collect(list, out);
  return out;
}

std::vector<const Element*> withPick(const DisplayList& list, PickType type) {
  std::vector<const Element*> out;
  for (const Element* element : allElements(list)) {
    if (element->pick && element->pick->type == type) out.push_back(element);
  }
  return out;
}

std::vector<const Text*> textsOf(const Element& element) {
  std::vector<const Text*> out;
  if (const auto* text = std::get_if<Text>(&element.shape)) out.push_back(text);
  if (const auto* group = std::get_if<Group>(&element.shape)) {
    for (const Element* child : allElements(group->children)) {
      if (const auto* text = std::get_if<Text>(&child->shape)) out.push_back(text);
    }
  }
  return out;
}

bool isHighlighted(const Element& element) {
  const auto* group = std::get_if<Group>(&element.shape);
  return group && group->children.size() == 2 && std::holds_alternative<Rect>(group->children[0].shape) &&
         std::holds_alternative<Text>(group->children[1].shape);
}

const Element* withText(const std::vector<const Element*>& elements, std::string_view content) {
  for (const Element* element : elements) {
    for (const Text* text : textsOf(*element)) {
      if (text->content == content) return element;
    }
  }
  return nullptr;
}

}  // namespace velmora
