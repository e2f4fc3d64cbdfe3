#pragma once

#include "framework/base/ObjetInterfacable.h"

// Base of the classes that hold only class operations: they cannot be instantiated.
class TClasseNonInstanciable : public TObject {
public:
    TClasseNonInstanciable() = delete;
};
