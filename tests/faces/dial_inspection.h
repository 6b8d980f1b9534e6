#pragma once
// Helpers for the dial tests: a palette of distinct marker colours, moments, and readers
// that find elements of a display list by their pick events and texts.
#include <string_view>
#include <vector>

#include "app/core/local_time.h"
#include "app/core/palette.h"
#include "app/faces/display_list.h"

namespace velmora {

// A palette whose every token is a distinct colour.
const Palette& markerColours();

// The wall-clock moment on `day` at the given time.
LocalDateTime momentOn(CivilDay day, int hour, int minute, int second = 0, int millisecond = 0);

// Every element of the list and of its groups, depth first, groups before their children.
std::vector<const Element*> allElements(const DisplayList& list);

// The elements (at any depth) whose pick event has this type.
std::vector<const Element*> withPick(const DisplayList& list, PickType type);

// The texts drawn by an element (itself or its children).
std::vector<const Text*> textsOf(const Element& element);

// Whether an element is a highlighted label: a group holding a pill and its text.
bool isHighlighted(const Element& element);

// The first element of `elements` that draws the text `content`, or nullptr.
const Element* withText(const std::vector<const Element*>& elements, std::string_view content);

}  // namespace velmora
