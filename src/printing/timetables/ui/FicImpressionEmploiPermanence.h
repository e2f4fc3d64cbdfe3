#pragma once

#include "printing/timetables/ui/FicImpressionEmploi.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TRapportEmploiPermanence;

// What the current study-hall display computes with: its week, the course kinds that count (1 courses not
// replaced, 2 courses marked as study hall, 4 places without a course), the place kinds left out (1 starts and
// ends of days, 2 unavailability ranges, 4 the half-board range) and, for students, the regimes checked.
struct TChoixPermanenceAffichage {
    int32_t Semaine = 1;
    uint8_t CoursComptes = 7;
    uint8_t PlacesExclues = 7;
    std::vector<uint32_t> RegimesChoisis;
};

// The choices of the display that must be current for the print genre (the free classes for classes, the
// students' study halls for students); none when it is not there.
std::optional<TChoixPermanenceAffichage> LireOptionsPermanenceAffichage(uint8_t genreImpression);

// The study-hall timetable of one week, for classes (print genre 3) or students (4): the timetable print window
// reduced to one grid of the week the display shows, without choice of resources, periods, footnotes or
// information trees, its blocks coloured with none or one background colour.
class TFicheImpressionEmploiPermanence : public TFicheImpressionEmploi {
    Q_OBJECT

public:
    TFicheImpressionEmploiPermanence(uint8_t genreImpression, const TChoixPermanenceAffichage& choix, bool html = false,
                                     QWidget* owner = nullptr);
    ~TFicheImpressionEmploiPermanence() override;

    TRapportEmploiPermanence& RapportPermanence() const;
    // Study halls note no publication of the resources they count.
    void EnregistrerPublication(uint8_t) override {}

protected:
    void InitialiserRapport() override;
    void OptionsPremiereUtilisation() override;
    void AdapterALaVariante() override;
    void RemplirRessources(TTableRessourcesImp&) override {}
};
