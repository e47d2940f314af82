#pragma once

#include "EngineComponent.h"

namespace tessaly::engine {

class TFFDecoder : public EngineComponent { };

} // namespace tessaly::engine
