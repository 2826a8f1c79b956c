/*
 * Stores the readers, which the header's accessors call on each request.
 */
#include "app/controls/LiveSide.h"

#include <utility>

namespace qv {

LiveSide::LiveSide(Readers readers, QObject* parent) : QObject(parent), readers_(std::move(readers)) {}

}  // namespace qv
