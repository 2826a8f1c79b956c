#include "engine/StudioEngine.h"
