/*
 * Moves the current student to another class, or out of any class, and lets the user tick the
 * parts of the new class to join. ChangerEleveDeClasse builds the window, shows it only when there
 * are rows to tick, and applies the change on a result of 1. The constructor fills FLignes once;
 * the list's drawer, the click routine and AppliquerChangement all work from that vector. Ticks
 * stay in memory until AppliquerChangement, so cancelling writes no assignment.
 * InscrireFicAffChangementClasse puts the function in a hook, through which the rest of the
 * program reaches it.
 */
#include "lists/ui/FicAffChangementClasse.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/QxLabel.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsRessourceEleve.h"

#include <QtGui/QPainter>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_changement_classe {

// The alpha byte is zero on purpose of use: QColor built from a QRgb ignores it and gives an
// opaque grey.
constexpr QRgb FondTitrePartition = 0xE2E2E2;
constexpr int32_t FormePartie = 0;

// Read at each removal rather than kept, so both removals in AppliquerChangement follow the
// setting of the moment.
bool GestionEleves() { return GestionElevesActive(); }

// Works on a copy: the painter's font changes only when the caller sets the result back.
QFont AvecGras(QFont f, bool gras, bool italique)
{
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace fic_changement_classe

namespace fcc = fic_changement_classe;

// Builds the controls at fixed places, then the rows, then calls FormShow, which sizes the list
// from FLignes and so must come last. A class number of 0 means no class. Without a skin hook the
// base receives null skin data.
TFicheAffChangementClasse::TFicheAffChangementClasse(uint32_t eleve, uint32_t ancienneClasse, uint32_t nouvelleClasse)
    : TQxSkinFormArrondie(nullptr, nullptr, CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          QStringLiteral("Changer un élève de classe")),
      FEleve(eleve), FAncienne(ancienneClasse), FNouvelle(nouvelleClasse)
{
    setObjectName(QStringLiteral("FicheAffChangementClasse"));
    SetClientWidth(360);
    SetClientHeight(380);
    QWidget* zone = ZoneClient();
    auto label = [zone](const char* nom, const QString& texte, int32_t y) {
        auto* l = new TQxLabel(zone);
        l->setObjectName(QString::fromLatin1(nom));
        l->SetCaption(texte);
        l->setGeometry(8, y, 120, 17);
        return l;
    };
    // The panel starts two pixels above its label so that both share a centre: a label at 36
    // covers 36 to 53, its panel 34 to 55.
    auto valeur = [zone](const char* nom, int32_t y) {
        auto* p = PanneauNomme(zone, QString::fromLatin1(nom));
        p->setGeometry(130, y - 2, 222, 21);
        return p;
    };
    label("LabelEleve", TexteTraduit("FicAffChangementClasseEleve"), 10);
    // FormShow replaces this caption with the translated one before the constructor ends.
    LabelAncienneClasse = label("LabelAncienneClasse", QStringLiteral("Ancienne Classe :"), 36);
    label("LabelNouvelleClasse", TexteTraduit("FicAffChangementClasseNvleClasse"), 62);
    PanelNomEleve = valeur("PanelNomEleve", 10);
    PanelAncienneClasse = valeur("PanelAncienneClasse", 36);
    PanelNouvelleClasse = valeur("PanelNouvelleClasse", 62);
    auto* titreListe = new TQxLabel(zone);
    titreListe->setObjectName(QStringLiteral("LabelPartiesAffectees"));
    titreListe->SetCaption(TexteTraduit("FicAffChangementClasseGroupesAffectes"));
    titreListe->SetWordWrap(true);
    titreListe->setGeometry(8, 90, 344, 30);

    ListePartiesAffectees = ListeNommee(zone, QStringLiteral("ListePartiesAffectees"));
    ListePartiesAffectees->setGeometry(8, 122, 344, 214);
    ListePartiesAffectees->Liste()->SetDefaultRowHeight(18);
    ListePartiesAffectees->Liste()->SetFixedRows(1);
    ListePartiesAffectees->SupprimerColonnes();
    ListePartiesAffectees->AjouterColonne(
        "Partie", 200,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            p->save();
            p->setFont(fcc::AvecGras(p->font(), true, false));
            p->setPen(Qt::black);
            DessinerTexteCellule(*p, rect, 2, 2, TexteTraduit("FicAffChangementClassePartieDeLaClasse"),
                                 DT_CENTER | DT_SINGLELINE);
            p->restore();
        },
        nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // The row number counts the title row: row 1 is FLignes[0]. The test below drops rows
            // outside the vector.
            const int32_t i = ligne - l->FixedRows();
            if (p == nullptr || i < 0 || i >= int32_t(FLignes.size()))
                return;
            const LignePartie& r = FLignes[size_t(i)];
            // The list fills the cell with the brush left by the drawer.
            if (r.PartieDeClasse == 0)
                p->setBrush(QColor(fcc::FondTitrePartition));
            // The heading's brush was set before this save, so the restore at the end does not
            // take it away from the list.
            p->save();
            if (r.PartieDeClasse == 0) {
                p->fillRect(rect, QColor(fcc::FondTitrePartition));
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(NomPartition(r.Partition)),
                                     DT_LEFT | DT_SINGLELINE);
            } else {
                // A cell 18 high gives a tick of 14 by 14, and the text area starts 20 pixels in,
                // ticked or not, so the names stay aligned.
                const int32_t cote = rect.height() - 4;
                if (r.Cochee) {
                    // Loaded the first time a ticked row is drawn, then kept for later windows
                    // too.
                    static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
                    p->drawImage(QRect(rect.left() + 2, rect.top() + 2, cote, cote), coche);
                }
                // Bold marks a part that can be ticked, italic a blocked one.
                p->setFont(fcc::AvecGras(p->font(), !r.Bloquee, r.Bloquee));
                QRect texte = rect.adjusted(cote + 6, 0, 0, 0);
                DessinerTexteCellule(*p, texte, 2, 2,
                                     QString::fromStdString(NomPartie(r.PartieDeClasse, fcc::FormePartie)),
                                     DT_LEFT | DT_SINGLELINE);
            }
            p->restore();
        },
        nullptr, std::string());
    // A click acts as a switch, not as a selection. The row must be read before the selection is
    // emptied, and a call with nothing selected is ignored.
    ListePartiesAffectees->SurSelection = [this](QObject*) {
        if (ListePartiesAffectees->NombreLignesSelectionnees() == 0)
            return;
        const int32_t ligne = int32_t(ListePartiesAffectees->LigneSelectionnee(1)) - 1;
        ListePartiesAffectees->ViderSelection();
        ListePartiesAffecteesSurSelection(ligne);
    };

    BtnAnnulerFermer = CreerBoutonDialogue(zone, TBoutonDialogue::Fermer, TexteTraduit("WinConstAnnuler"),
                                           QRect(196, 346, 75, 25));
    BtnAnnulerFermer->setObjectName(QStringLiteral("BtnAnnulerFermer"));
    // ChangerEleveDeClasse takes only 1 as a yes, so 2 cancels.
    BtnAnnulerFermer->OnClick = [this](QObject*) { done(2); };
    BtnCreerValider = CreerBoutonDialogue(zone, TBoutonDialogue::OK, TexteTraduit("WinConstOK"),
                                          QRect(277, 346, 75, 25));
    BtnCreerValider->setObjectName(QStringLiteral("BtnCreerValider"));
    BtnCreerValider->OnClick = [this](QObject*) {
        MarquerBaseModifiee();
        done(1);
    };

    // Each partition gives a heading followed by its parts: partition 7 with parts 12 and 13 gives
    // {0, 7}, {12, 0}, {13, 0}. A zero PartieDeClasse is what marks a heading everywhere else.
    // With no new class the vector stays empty.
    if (FNouvelle != 0)
        for (uint32_t partition : PartitionsDeClasse(FNouvelle)) {
            FLignes.push_back({0, partition, false, false});
            for (uint32_t partie : PartiesDePartition(partition))
                FLignes.push_back({partie, 0, false, false});
        }
    FormShow();
}

void TFicheAffChangementClasse::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    FormShow();
    BtnCreerValider->setFocus();
}

// Makes FEleve the current student, since the name is read from the current record; if that fails
// the panel keeps its caption. It runs in the constructor and again at each showing.
void TFicheAffChangementClasse::FormShow()
{
    if (RendreEleveCourant(FEleve))
        PanelNomEleve->SetCaption(QString::fromStdString(NomAffichageEleveCourant()));
    PanelAncienneClasse->SetCaption(QString::fromStdString(FAncienne ? NomClasse(FAncienne) : std::string()));
    PanelNouvelleClasse->SetCaption(QString::fromStdString(FNouvelle ? NomClasse(FNouvelle) : std::string()));
    SetCaption(TexteTraduit(FAncienne != 0 ? "FicAffChangementClasseChangerEleveDeClasse"
                                           : "FicAffChangementClasseAffecterUnEleveAUneClasse"));
    LabelAncienneClasse->SetCaption(TexteTraduit("FicAffChangementClasseAncienneClasse"));
    ListePartiesAffectees->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
}

// Headings and blocked parts do not switch, but the marks are still recomputed and the list
// repainted.
void TFicheAffChangementClasse::ListePartiesAffecteesSurSelection(int32_t ligne)
{
    if (ligne < 0 || ligne >= int32_t(FLignes.size()))
        return;
    LignePartie& choisie = FLignes[size_t(ligne)];
    if (choisie.PartieDeClasse != 0 && !choisie.Bloquee)
        choisie.Cochee = !choisie.Cochee;
    // Marks are rebuilt from nothing because unticking may free a part: if A clashes with B and C,
    // unticking A frees B unless C or another ticked part still clashes with it.
    for (LignePartie& r : FLignes)
        r.Bloquee = false;
    for (const LignePartie& cochee : FLignes)
        if (cochee.PartieDeClasse != 0 && cochee.Cochee)
            for (LignePartie& r : FLignes)
                if (r.PartieDeClasse != 0 && r.PartieDeClasse != cochee.PartieDeClasse &&
                    PartieEnConflit(r.PartieDeClasse, cochee.PartieDeClasse))
                    r.Bloquee = true;
    ListePartiesAffectees->update();
    ListePartiesAffectees->Liste()->update();
}

void TFicheAffChangementClasse::AppliquerChangement()
{
    // No new class means no rows, hence no window and no OK button to mark the base as modified;
    // it is marked here instead.
    if (FNouvelle == 0) {
        RetirerEleveDeSaClasse(FEleve, fcc::GestionEleves());
        MarquerBaseModifiee();
        return;
    }
    AffecterEleveARessource(FNouvelle, FEleve, GenreRessource::Classe, true);
    for (const LignePartie& r : FLignes) {
        if (r.PartieDeClasse == 0)
            continue;
        // Rows start unticked, so a part of the new class the student already belongs to is
        // removed unless ticked again. The relation is looked up first, and only an existing one
        // is removed.
        if (r.Cochee)
            AffecterEleveARessource(r.PartieDeClasse, FEleve, GenreRessource::Partie, true);
        else if (ChercherRelationRessourceEleve(GenreRessource::Partie, r.PartieDeClasse, FEleve))
            SupprimerRelationRessourceEleve(GenreRessource::Partie, r.PartieDeClasse, FEleve, fcc::GestionEleves());
    }
}

bool ChangerEleveDeClasse(uint32_t nouvelleClasse)
{
    const uint32_t eleve = NumeroEleveCourant();
    if (eleve == 0)
        return false;
    // FormShow changes the current student record; the guard covers the whole life of the window
    // and the change.
    XiPositionGuard garde(cadre::Handle(TableEleve));
    auto fiche = CreerFicheHabillee<TFicheAffChangementClasse>(eleve, ClasseDeEleve(eleve), nouvelleClasse);
    // With no rows there is nothing to ask: the change is accepted without showing the window.
    // This covers a class without partitions as well as leaving a class.
    const bool confirme = fiche->Lignes().empty() || fiche->AfficherModal() == 1;
    if (confirme)
        fiche->AppliquerChangement();
    return confirme;
}

void InscrireFicAffChangementClasse()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesElevesEtLiens().OuvrirChangementClasse = ChangerEleveDeClasse;
}
