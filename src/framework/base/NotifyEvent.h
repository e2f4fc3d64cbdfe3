#pragma once

#include <functional>

class TObject;

// An event handler taking its sender; empty when no handler is attached.
using TNotifyEvent = std::function<void(TObject* sender)>;
