/*
 * Lets the user change the state of the current course through four radios and turns the chosen
 * radio into a code for the state command. EditerEtatCours opens the dialog and has
 * ChargerEtatCours read the course; RadiosEtatCours then decides which radios are usable and which
 * one starts chosen. Each click stores a code computed from the radio and from FEtat, so the state
 * has to be loaded before a click means anything. The base is changed only after OK, when
 * ModifierEtatCours receives the stored code.
 */
#include "courses/ui/CadreEtatCours.h"

#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/ListeCours.h"
#include "framework/base/Crochets.h"
#include "datafile/Xi.h"
#include "model/courses/LectureCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <memory>

// The same radio gives different codes depending on the state left behind: taking off (radio 0)
// gives 10 from Impose, 9 from ToujoursPose and 0 from other states, while unlocking (radio 3)
// gives 6 from Impose and 3 otherwise.
uint8_t ActionEtatCours(int32_t radio, uint8_t etat)
{
    switch (radio) {
    case 0:
        return etat == EtatCours::Impose ? 10 : etat == EtatCours::ToujoursPose ? 9 : 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return etat == EtatCours::Impose ? 6 : 3;
    }
}

TRadiosEtatCours RadiosEtatCours(uint8_t etat, bool bloque)
{
    TRadiosEtatCours r;
    // Being blocked on the active period only forbids taking the course off the grid; the cases
    // below then remove the radio that would change nothing.
    r.Actifs = {!bloque, true, true, true};
    switch (etat) {
    case EtatCours::EnEchec:
        r.Actifs = {!bloque, false, false, false};
        r.Choisi = 0;
        break;
    case EtatCours::Impose:
        r.Actifs[2] = false;
        r.Choisi = 3;
        break;
    case EtatCours::ToujoursPose:
        r.Actifs[1] = false;
        r.Choisi = 3;
        break;
    case EtatCours::Pose:
        r.Actifs[3] = false;
        r.Choisi = 0;
        break;
    default:
        // A state outside the four cases, such as NonPlace, leaves no radio usable and Choisi at
        // -1, so the dialog cannot be confirmed.
        r.Actifs = {false, false, false, false};
        r.OKPossible = false;
        break;
    }
    return r;
}

TCadreEtatCours::TCadreEtatCours(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin)
{
    resize(215, 101);
}

void TCadreEtatCours::ConstruireControles()
{
    struct Image {
        const char* Nom;
        int32_t Gauche, Haut;
    };
    // Five images serve four radios: the last two share height 76, side by side before the unlock
    // radio.
    static constexpr Image Images[] = {{"EtatNonPlace", 22, 2}, {"VerrouVert", 22, 28}, {"VerrouRouge", 22, 52},
                                       {"VerrouVertBarre", 3, 76}, {"VerrouRougeBarre", 22, 76}};
    for (size_t i = 0; i < FImages.size(); ++i) {
        FImages[i] = new QLabel(this);
        FImages[i]->setGeometry(Images[i].Gauche, Images[i].Haut, 18, 18);
        FImages[i]->setPixmap(QPixmap::fromImage(ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, Images[i].Nom))));
    }
    static constexpr const char* Cles[] = {"CadreEtatCoursDepositionner", "CadreEtatCoursVerrouillerTP",
                                           "CadreEtatCoursVerrouillerMP", "CadreEtatCoursDeverouiller"};
    static constexpr int32_t Hauts[] = {2, 28, 52, 76};
    // The tag is at once the index in FRadios, the index in RadiosEtatCours and the radio number
    // ActionEtatCours expects, so the order of Cles must not change alone.
    for (int32_t tag = 0; tag < 4; ++tag) {
        auto* radio = new TQxSkinRadioButton(this);
        radio->setGeometry(46, Hauts[tag], 165, 18);
        radio->SetCaption(TexteTraduit(Cles[tag]));
        radio->OnClick = [this, tag](QObject*) { RadioClick(tag); };
        FRadios[size_t(tag)] = radio;
    }
    resize(215, 101);
}

void TCadreEtatCours::RadioClick(int32_t tag) { FAction = ActionEtatCours(tag, FEtat); }

void TCadreEtatCours::ChargerEtatCours(uint32_t cours)
{
    bool bloque = false;
    // Set before the read, so a course that cannot be read falls into the case without radios.
    FEtat = EtatCours::NonPlace;
    // The course read by copy: the course table stays as it stands.
    if (TCours c{}; LireCours(cours, c)) {
        FEtat = c.Etat;
        bloque = CoursBloqueSurPeriodeActive(cours);
    }
    const TRadiosEtatCours r = RadiosEtatCours(FEtat, bloque);
    for (size_t i = 0; i < FRadios.size(); ++i) {
        FRadios[i]->setEnabled(r.Actifs[i]);
        FRadios[i]->SetChecked(int32_t(i) == r.Choisi);
    }
    // With no radio chosen, FAction keeps its former value; OKPossible is what stops that value
    // from being used.
    FOKPossible = r.OKPossible;
    // The radio chosen by program gives the starting action, as a click on it would.
    if (r.Choisi >= 0)
        RadioClick(r.Choisi);
}

void EditerEtatCours()
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = h ? XiNumeroCourant(h) : 0;
    std::unique_ptr<TQxSkinBoiteDeDialogue> boite(new TQxSkinBoiteDeDialogue(
        nullptr, {QxBOK, QxBCancel}, TexteTraduit("WinAffCoursTitreEditionEtatCours"), ClasseCadre<TCadreEtatCours>()));
    auto* cadre = static_cast<TCadreEtatCours*>(boite->Cadre());
    cadre->ChargerEtatCours(cours);
    boite->ActiverBouton(QxBOK, cadre->OKPossible());
    if (boite->Executer() == ResultatModal(QxBOK) && cadre->OKPossible())
        ModifierEtatCours(true, cadre->Action(), true);
}
