/*
 * Creates and destroys the option tree where TProprietes is complete, as unique_ptr requires.
 */
#include "controls/forms/QxSkinFormImpression.h"

#include "framework/files/Proprietes.h"

TQxSkinFormImpression::TQxSkinFormImpression(QWidget* owner)
    : TQxSkinFormArrondie(owner), FOptions(std::make_unique<TProprietes>())
{
}

TQxSkinFormImpression::~TQxSkinFormImpression() = default;
