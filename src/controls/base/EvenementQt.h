#pragma once

#include <functional>

class QObject;

// A control's event handler, taking the Qt object that sends it; empty when no handler is attached. Named apart
// from the core's TNotifyEvent (on TObject) so that a file may see both.
using TNotifyEventQt = std::function<void(QObject* sender)>;
