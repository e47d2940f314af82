#pragma once

#include "EngineComponent.h"

namespace tessaly::engine {

class TFFEncoder : public EngineComponent { };

} // namespace tessaly::engine
