#include "app/screens/animation/animated_view.h"

#include "app/ui/css_number.h"

namespace velmora {

std::string translateScale(double x, double y, double scale) {
  std::string transform = "translate(";
  transform += px(x);
  transform += ", ";
  transform += px(y);
  transform += ") scale(";
  transform += cssNumber(scale);
  transform += ')';
  return transform;
}

}  // namespace velmora
