#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A form that counts its first-showing step and notes whether it was on screen then.
class TFicheComptee : public TFichePreparee<TQxSkinFormArrondie> {
public:
    int32_t Preparations = 0;
    bool VisibleALaPreparation = false;

protected:
    void Preparation() override
    {
        ++Preparations;
        VisibleALaPreparation = isVisible();
    }
};

// The step runs once: at the first showing (the window then on screen), or earlier when a caller asks for it
// (laid out before it shows); never again when the window shows again.
TEST(FichePreparee, TheStepRunsOnceAtTheFirstShowingOrWhenAskedBefore)
{
    struct Cas {
        bool PrepareeAvant;
        int32_t Affichages;
        int32_t Preparations;
        bool Visible;
    };
    for (const Cas& c : {Cas{false, 0, 0, false}, Cas{false, 1, 1, true}, Cas{false, 2, 1, true},
                         Cas{true, 0, 1, false}, Cas{true, 2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "avant " << c.PrepareeAvant << ", affichages " << c.Affichages);
        TFicheComptee fiche;
        if (c.PrepareeAvant)
            fiche.Preparer();
        for (int32_t i = 0; i < c.Affichages; ++i) {
            fiche.show();
            fiche.hide();
        }
        EXPECT_EQ(fiche.Preparations, c.Preparations);
        EXPECT_EQ(fiche.Prepare(), c.Preparations == 1);
        EXPECT_EQ(fiche.VisibleALaPreparation, c.Visible);
    }
}

} // namespace
