#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "platform/ArchiveZip.h"

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class TQxSkinPanelTitre;
class TQxbsSkinGauge;

// A base compacted into a zip (its file and its settings file) or restored from one under names the user
// chooses, through the shared open and save dialogs of the global form, under a progress window. Every
// failure of the archive's reading or writing is told with its reason, and a restoration that failed
// leaves nothing half-written and names no base.

// The progress window: while it shows, the program's other windows take no input.
class TFicheZip : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheZip(QWidget* owner = nullptr);
    ~TFicheZip() override;

    QLabel* Image1 = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;
    QLabel* PanelMessage = nullptr;
    TQxbsSkinGauge* ProgressBar1 = nullptr;

    void FixerMessage(const QString& texte);
    // The gauge set to the percentage of the work done, shown at once.
    void StatusBar(int32_t pourcentage);
};

// The progress window made through the application object with skin 1, shown and painted while it lives;
// hidden and freed at the end, also when the work throws.
class TFicheZipAffichee {
public:
    explicit TFicheZipAffichee(const QString& message);
    ~TFicheZipAffichee();
    TFicheZipAffichee(const TFicheZipAffichee&) = delete;
    TFicheZipAffichee& operator=(const TFicheZipAffichee&) = delete;
    TFicheZip& Fiche() { return *FFiche; }

private:
    std::unique_ptr<TFicheZip> FFiche;
};

// The base written by the last restoration; empty when none (or when it failed).
const std::string& BaseRestauree();

// The whole command: true when the user went through the file choices. With `baseCourante` the compaction
// takes the open base without asking which. The shared dialogs' title, filter and extension are put back
// at the end.
bool CompacterDecompacter(bool compacter, bool baseCourante);
bool PreparerCompactage(bool compacter, bool baseCourante);
bool ChoisirDestinationRestauration(const std::string& fichierZip);
// The zip work under the progress window; false, after telling the user, on a failure.
bool ExecuterCompactage(bool compacter);

// A compacted base restored as `base`, its settings and imports beside it under the names the program reads.
EtatArchive RestaurerBase(const std::string& zip, const std::string& base, uint64_t borne,
                          std::string* enCause = nullptr);

// The French sentence of an archive's failure; `enCause` names the file or member.
std::string MessageEchecArchive(EtatArchive etat, const std::string& archive, const std::string& enCause);
