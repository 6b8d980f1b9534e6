#include "app/core/function.h"

namespace velmora {

SharedTargetHandle::SharedTargetHandle(const SharedTargetHandle& other) : target_(other.target_) {
  if (target_) ++target_->references_;
}

SharedTargetHandle::~SharedTargetHandle() {
  if (target_ && --target_->references_ == 0) delete target_;
}

}  // namespace velmora
