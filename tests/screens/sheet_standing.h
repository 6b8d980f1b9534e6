#pragma once
// Where a drawn sheet stands, as the page shows it: found from any node inside its card, the
// layer its backdrop paints at, whether its card is the modal dialog, and whether it is inert.
#include <string>

#include "tests/ui/dom_model.h"

namespace velmora::testing {

struct SheetStanding {
  int layer = -1;  // -1: the node lies in no sheet
  bool modal = false;
  bool inert = false;
};

inline SheetStanding standingOf(const DomModel& dom, NodeId inside) {
  NodeId card = inside;
  while (card != 0 && dom.attributeOf(card, "role") != "dialog") card = dom.parentOf(card);
  if (card == 0) return {};
  const NodeId backdrop = dom.parentOf(card);
  return {std::stoi(dom.styleOf(backdrop, "z-index")), dom.attributeOf(card, "aria-modal") == "true",
          dom.hasAttribute(backdrop, "inert")};
}

}  // namespace velmora::testing
