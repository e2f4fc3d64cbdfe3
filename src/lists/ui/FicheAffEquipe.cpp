/*
 * Shows who teaches the selected class or part and lets a click on the tick column change the main
 * teachers of a class. Actualiser decodes the selection and builds FEquipe, the team from which
 * the list rows, the cells and the main-teacher labels are drawn; without a usable selection
 * FEquipe is null and a message panel takes the place of the list. The list calls back with its
 * own rows, counted from 1 under the title, while FLigneCourante and FEquipe count from 0. After a
 * toggle the team is rebuilt, then the list, the labels and the other displays are refreshed in
 * that order.
 */
#include "lists/ui/FicheAffEquipe.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/EquipePedagogique.h"
#include "lists/WinAffClasse.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_aff_equipe {

// The base class receives the addresses of both variables from the constructor. Being a QPointer,
// Instance turns null by itself when the form is destroyed.
QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;

constexpr uint8_t GenreClassesAffichage = 3;

struct Colonne {
    const char* Nom;
    const char* Conseil;
    // Widths in pixels by width class, index 0 standing for step 1 and index 6 for step 7; see
    // Indice.
    std::array<int32_t, 7> Minimum, Initiale;
    int32_t Pas;
    bool Reste;
};
constexpr std::array<Colonne, 4> Colonnes = {{
    {"PP", "FicAffEquipePedagogiqueHintPP", {27, 35, 35, 42, 42, 42, 42}, {27, 35, 37, 44, 44, 44, 44}, 1, false},
    {"Civilite", "FicAffEquipePedagogiqueHintCivilite", {27, 35, 35, 42, 42, 42, 42}, {27, 35, 37, 44, 44, 44, 44}, 1, false},
    {"Nom", "FicAffEquipePedagogiqueHintNom", {130, 160, 180, 205, 205, 205, 205}, {130, 160, 188, 209, 209, 209, 209}, 4, true},
    {"Heures", "FicAffEquipePedagogiqueHintHeureEnseignees", {45, 53, 66, 69, 69, 69, 69}, {45, 53, 67, 72, 72, 72, 72}, 1, false},
}};
// Indexed by the raw width step 0 to 7, unlike the seven-entry tables above, so Indice must not be
// used here.
constexpr std::array<int32_t, 8> LargeursNecessaires = {0, 190, 260, 350, 390, 390, 390, 420};

// Steps outside 1 to 7 fall on the nearest end: 0 and 1 give index 0, 7 and 9 give index 6.
size_t Indice(const TypeTailleAffichage& t) { return size_t(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

// The columns at their initial widths; while too wide, each in turn gives up its step down to its minimum
// (a pass without a change stops); then the one that takes the rest matches the list's width.
std::array<int32_t, 4> Largeurs(size_t indice, int32_t largeur)
{
    // Example for index 2 and a width of 320: the start is 37 + 37 + 188 + 67 = 329. Pass one
    // gives 36, 36, 188, 66 (326), pass two 35, 35, 188, 66 (324), and pass three finds nothing
    // left to shrink and ends the loop.
    std::array<int32_t, 4> l{};
    for (size_t i = 0; i < 4; ++i)
        l[i] = Colonnes[i].Initiale[indice];
    const auto total = [&] { return l[0] + l[1] + l[2] + l[3]; };
    for (bool change = true; change && total() > largeur;) {
        change = false;
        for (size_t i = 0; i < 4 && total() > largeur; ++i)
            if (!Colonnes[i].Reste && l[i] - Colonnes[i].Pas >= Colonnes[i].Minimum[indice]) {
                l[i] -= Colonnes[i].Pas;
                change = true;
            }
    }
    // Continuing the example, the name column becomes 188 + 320 - 324 = 184. It does not go under
    // its minimum: for a width of 300 it stays at 180, the columns add up to 316 and exceed the
    // list. With room to spare, it takes the surplus.
    l[2] = std::max(Colonnes[2].Minimum[indice], l[2] + largeur - total());
    return l;
}

} // namespace fiche_aff_equipe
namespace fae = fiche_aff_equipe;

TFicheAffEquipe* FicheAffEquipe() { return qobject_cast<TFicheAffEquipe*>(fae::Instance.data()); }

bool& EquipeAffichee() { return fae::Affichee; }

// Defined here because turning a TQxSkinPanel pointer into a QWidget pointer needs the complete
// panel type.
QWidget* TFicheAffEquipe::PanelFenetreEquipe() const { return FPanelFenetre; }

TFicheAffEquipe::TFicheAffEquipe(QWidget* parent)
    : TFicheAffichagePanneau(&fae::Instance, &fae::Affichee, QStringLiteral("PanelEquipePedagogique"), parent)
{

    FPanelMessage = new QWidget(FPanneau);
    FPanelMessage->setObjectName(QStringLiteral("PanelMessageEquipe"));
    FLabelMessage = new QLabel(TexteTraduit("FicAffEquipePedagogiqueMessageEquipe"), FPanelMessage);
    FLabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    FLabelMessage->setAlignment(Qt::AlignCenter);
    FLabelMessage->setWordWrap(true);
    QFont gras(QStringLiteral("Arial"), 9);
    gras.setBold(true);
    FLabelMessage->setFont(gras);

    FPanelFenetre = PanneauNomme(FPanneau, QStringLiteral("PanelFenetreEquipe"));
    FTitre = new TQxSkinPanelTitre(FPanelFenetre);
    FTitre->setObjectName(QStringLiteral("TitreListeEquipe"));
    FTitre->SetCaption(QStringLiteral(" ") + TexteTraduit("FicAffEquipePedagogiqueTitreListe"));
    FPanelListe = new QWidget(FPanelFenetre);
    FPanelListe->setObjectName(QStringLiteral("PanelListeEquipe"));
    FPanelProfPrincipal = new QWidget(FPanelListe);
    FPanelProfPrincipal->setObjectName(QStringLiteral("PanelProfPrincipal"));
    QFont pp(QStringLiteral("Arial"), 10);
    pp.setBold(true);
    const auto ligne = [&](const char* nom) {
        auto* l = new QLabel(FPanelProfPrincipal);
        l->setObjectName(QLatin1String(nom));
        l->setFont(pp);
        return l;
    };
    FLabelTitre = ligne("LabelTitreProfesseurPrincipal");
    QFont italique = pp;
    italique.setItalic(true);
    FLabelTitre->setFont(italique);
    FLabelTitre->setText(TexteTraduit("FicAffEquipePedagogiqueProfPrincipal"));
    FLabelPP1 = ligne("LabelProfesseurPrincipal");
    FLabelPP1->setText(TexteTraduit("FicAffEquipePedagogiqueNomDuProf"));
    // Left without text, so Disposer reserves two lines, not three, until a second main teacher is
    // found.
    FLabelPP2 = ligne("LabelProfesseurPrincipal2");

    FListe = ListeNommee(FPanelListe, QStringLiteral("ListeEquipePedagos"));
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetVokOptions(AvecModification);
    FListe->Liste()->SetDefaultRowHeight(19);
    FListe->SetScrollBars(TScrollStyle::ssBoth);
    // Row 0 is the title and is treated like row 1: Y = 0 and Y = 1 both give data row 0, and Y =
    // 3 gives data row 2.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = uint32_t(std::max(cellule.Y, 1) - 1);
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SupprimerColonnes();
    for (size_t i = 0; i < fae::Colonnes.size(); ++i) {
        const int32_t colonne = int32_t(i);
        FListe->AjouterColonne(
            fae::Colonnes[i].Nom, 40,
            [this, colonne](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (p == nullptr)
                    return;
                static const char* const cles[] = {"FicAffEquipePedagogiqueChainePP", "FicAffEquipePedagogiqueChaineCiv",
                                                   "FicAffEquipePedagogiqueChaineNom", nullptr};
                // Chosen at paint time because the heading of the hours column depends on whether
                // the current team is that of a part. The null entry in cles marks that column;
                // with no team the class heading is used.
                const char* cle = cles[colonne] != nullptr ? cles[colonne]
                                  : FEquipe && FEquipe->Genre() == GenreRessource::Partie
                                      ? "FicAffEquipePedagogiqueChaineHeuresPartie"
                                      : "FicAffEquipePedagogiqueChaineHeuresClasseEtPartie";
                EcrireTitreGras(*p, rect, TexteTraduit(cle));
            },
            nullptr,
            [this, colonne](TVokStringList* l, int32_t, int32_t ligneListe, QRect& rect, TListVokDrawState etat) {
                // DessinerCellule takes its row from this field and not from a parameter, so it
                // must be set before the call.
                FLigneCourante = uint32_t(std::max(ligneListe, 1) - 1);
                (void)l;
                DessinerCellule(colonne, rect, (etat & gdSelected) != 0);
            },
            colonne != 0 ? TRoutineSaisieColonne()
                         : [this](TVokStringList*, int32_t, int32_t ligneListe, TypeToucheDeValidation&, bool& continuer) {
                               continuer = false;
                               // Consultation mode is tested here; BasculerProfPrincipalEquipe
                               // checks the team, its genre and the row. A click on the title
                               // would pass -1, which that method rejects.
                               if (!cadre::ModeConsultation())
                                   BasculerProfPrincipalEquipe(ligneListe - 1);
                           },
            TraduireCle(fae::Colonnes[i].Conseil));
    }
    FPanelFenetre->hide();
    FPanneau->hide();
}

// Defaulted here because the header merely forward-declares the team type, and destroying the
// unique_ptr needs its full definition.
TFicheAffEquipe::~TFicheAffEquipe() = default;

void TFicheAffEquipe::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The offered width can be reduced but not raised: at step 3 the table says 350, so 500
    // becomes 350 and 300 stays 300. The height is left alone.
    const size_t i = size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 0, 7));
    largeur = std::min(largeur, fae::LargeursNecessaires[i]);
}

void TFicheAffEquipe::Actualiser(int32_t)
{
    FPanneau->show();
    // The top bit is masked off so that the genre can be compared with the plain class value.
    const uint8_t genre = GenreCourant() & 0x7F;
    const TypeInfosListe& infos = InfosGenre(genre);
    uint32_t ressource = 0, element = 0;
    uint8_t genreRessource = 0, genreElement = 0;
    // The order of the tests matters: the count is checked before Elements[0] is read. When
    // several elements are selected, the first one decides.
    if (genre != fae::GenreClassesAffichage || infos.Selection.Nombre == 0 ||
        !DecoderElementClasse(infos.Selection.Elements[0], ressource, genreRessource, genreElement, element)) {
        FEquipe.reset();
        FPanelFenetre->hide();
        FPanelMessage->show();
        Disposer();
        return;
    }
    // For a part, the team is built on the part's own number; otherwise on the class that contains
    // the selected element.
    const uint32_t cible = genreElement == GenreRessource::Partie ? element : ressource;
    FEquipe = std::make_unique<TInfosAffichageListeEquipePedagogique>(
        genreElement == GenreRessource::Partie ? GenreRessource::Partie : GenreRessource::Classe, false,
        TypeDomaineHebdomadaire::Toutes(), DeploiementClasses, cible);
    // FEquipe must be in place first, as its line count sizes the list. The labels come last
    // because this call blanks the first one.
    RemplirListeEquipe(0);
    FPanelFenetre->show();
    FPanelMessage->hide();
    const std::string nom = genreElement == GenreRessource::Partie ? NomPartiePourMessage(element) : NomClasse(ressource);
    FTitre->SetCaption(QStringLiteral(" ") +
                       QString::fromStdString(TitreAffichage(nom, 1, TraduireCle("FicAffEquipePedagogiqueTitreListe"))));
    ActualiserPanelProfPrincipal();
}

void TFicheAffEquipe::RemplirListeEquipe(int32_t mode)
{
    // This also clears the first main-teacher label, so both callers follow it with
    // ActualiserPanelProfPrincipal, which writes the name again. The layout is redone here if the
    // row count has changed.
    FListe->ViderSelection();
    FLabelPP1->clear();
    const int32_t avant = FListe->RowCount();
    FListe->InitialiserLignes(FEquipe ? int32_t(FEquipe->NombreLignes()) : 0, mode, 0);
    if (FListe->RowCount() != avant)
        Disposer();
    FListe->Liste()->update();
}

bool TFicheAffEquipe::AfficherProfPrincipal(bool second)
{
    // Looks up both main teachers of the team's class and writes the requested one. The result
    // says whether a name is shown, from which the caller picks a singular or plural title.
    QLabel* label = second ? FLabelPP2 : FLabelPP1;
    const uint32_t classe = FEquipe ? FEquipe->Classe() : 0;
    void* h = cadre::Handle(TableClasse);
    uint32_t professeur = 0;
    if (uint32_t premier = 0, deuxieme = 0; h != nullptr && classe != 0 && ProfsPrincipauxDeClasse(classe, premier, deuxieme))
        professeur = second ? deuxieme : premier;
    // The number standing for a nameless teacher counts as nobody. The first label is emptied but
    // keeps its line; the second is hidden so that Disposer gives its line back to the list.
    if (professeur == 0 || professeur == ProfesseurSansNom()) {
        label->clear();
        if (second)
            label->hide();
        return false;
    }
    const std::string civilite = LibelleCiviliteProfesseur(professeur);
    const std::string prefixe = civilite.empty() ? std::string() : civilite + " ";
    const QString forme2 = QString::fromStdString(prefixe + NomCompletProfesseur(professeur, 2));
    const QString forme3 = QString::fromStdString(prefixe + NomCompletProfesseur(professeur, 3));
    // Form 2 of the name is preferred while it fits with 5 pixels to spare: a label 200 wide
    // accepts it up to 195, beyond which form 3 is used.
    label->setText(QFontMetrics(label->font()).horizontalAdvance(forme2) <= label->width() - 5 ? forme2 : forme3);
    // Grey marks a main teacher who belongs to the team without teaching hours; any other is
    // written in dark red.
    const bool gris = FEquipe && FEquipe->ContientProfesseur(professeur) && FEquipe->ProfesseurPrincipalSansHeures(professeur);
    label->setStyleSheet(gris ? QStringLiteral("color: #808080") : QStringLiteral("color: #800000"));
    if (second)
        label->show();
    return true;
}

void TFicheAffEquipe::ActualiserPanelProfPrincipal()
{
    // Both calls are made before the results are combined, since a direct && would skip the second
    // label when the first is empty. The layout follows because it depends on whether the second
    // label is shown.
    const bool premier = AfficherProfPrincipal(false);
    const bool second = AfficherProfPrincipal(true);
    FLabelTitre->setText(TexteTraduit(premier && second ? "FicAffEquipePedagogiqueCaptionLabelTitrePluriel"
                                                        : "FicAffEquipePedagogiqueCaptionLabelTitre"));
    Disposer();
}

void TFicheAffEquipe::Disposer()
{
    // The panel fills the form while it is still its child; placed under another parent, it keeps
    // the geometry it was given.
    FPanneau->setGeometry(FPanneau->parentWidget() == this ? rect() : FPanneau->geometry());
    const int32_t l = FPanneau->width(), h = FPanneau->height();
    FPanelMessage->setGeometry(0, 0, l, h);
    FLabelMessage->setGeometry(5, std::max(0, h / 2 - 30), std::max(0, l - 10), 60);
    FPanelFenetre->setGeometry(0, 0, l, h);
    FTitre->setGeometry(0, 0, l, 20);
    FPanelListe->setGeometry(2, 23, std::max(0, l - 4), std::max(0, h - 23));
    const int32_t hl = 18;
    // isHidden() looks at the label's own flag, whereas isVisible() would also be false whenever a
    // parent panel is hidden. The block is then 54 pixels high with two teachers and 36 otherwise.
    const bool second = !FLabelPP2->isHidden() && !FLabelPP2->text().isEmpty();
    const int32_t bloc = hl * (second ? 3 : 2);
    FPanelProfPrincipal->setGeometry(0, 0, FPanelListe->width(), bloc);
    FLabelTitre->setGeometry(4, 0, FPanelListe->width() - 8, hl);
    FLabelPP1->setGeometry(4, hl, FPanelListe->width() - 8, hl);
    FLabelPP2->setGeometry(4, 2 * hl, FPanelListe->width() - 8, hl);
    // The list is hidden while its font, geometry, column widths and row height change, so the
    // intermediate states are not painted.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    const TypeTailleAffichage& t = Tailles();
    QFont police = FListe->font();
    // A size that is not set falls back to 8 points, and a size such as 4 is raised to 6.
    police.setPointSize(std::max<int32_t>(6, t.TaillePolice > 0 ? t.TaillePolice : 8));
    FListe->setFont(police);
    FListe->setGeometry(0, bloc, FPanelListe->width(), std::max(0, FPanelListe->height() - bloc));
    // Computed after the list has its new geometry, because the columns share its width less 22
    // pixels.
    const auto largeurs = fae::Largeurs(fae::Indice(t), std::max(0, FListe->width() - 22));
    for (size_t i = 0; i < fae::Colonnes.size(); ++i)
        FListe->AffecterLargeurColonneNommee(fae::Colonnes[i].Nom, largeurs[i]);
    FListe->Liste()->SetDefaultRowHeight(std::max<int32_t>(19, t.HauteurLigne));
    FListe->setVisible(visible || FListe->isHidden());
}

void TFicheAffEquipe::DessinerCellule(int32_t colonne, QRect& rect, bool selectionnee)
{
    QPainter* p = FListe->Liste()->Canvas();
    if (p == nullptr || !FEquipe || FLigneCourante >= FEquipe->NombreLignes())
        return;
    const auto& ligne = FEquipe->LigneA(FLigneCourante);
    p->save();
    // The list background colour marks the cells a click cannot change: the three text columns,
    // and the tick column too when the team is that of a part. Selected cells and consultation
    // mode keep the brush the painter already has.
    if (!cadre::ModeConsultation() && !selectionnee && (colonne != 0 || FEquipe->Genre() == GenreRessource::Partie))
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(FListe->Liste())));
    p->fillRect(rect, p->brush());
    if (colonne == 0) {
        if (ligne.ProfPrincipal) {
            QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "CocheVerte");
            if (!image.isNull())
                p->drawImage(rect.left() + (rect.width() - image.width()) / 2,
                             rect.top() + (rect.height() - image.height()) / 2, image);
        }
        // The tick column leaves early, so it needs its own restore to balance the save above.
        p->restore();
        return;
    }
    // Grey takes precedence over bold: a main teacher without hours is written in grey with the
    // ordinary weight.
    QFont f = p->font();
    if (FEquipe->ProfPrincipalSansHeures(FLigneCourante))
        p->setPen(QColor(0x80, 0x80, 0x80));
    else
        f.setBold(ligne.ProfPrincipal);
    p->setFont(f);
    const std::string texte = colonne == 1   ? FEquipe->CiviliteLigne(FLigneCourante)
                              : colonne == 2 ? FEquipe->NomLigne(FLigneCourante)
                                             : FEquipe->TexteDureeLigne(FLigneCourante);
    EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte),
                       (colonne == 3 ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffEquipe::BasculerProfPrincipalEquipe(int32_t ligne)
{
    // Only a whole class can have its main teachers changed here, which agrees with the shading of
    // the tick column for parts.
    if (!FEquipe || FEquipe->Genre() != GenreRessource::Classe || ligne < 0 || uint32_t(ligne) >= FEquipe->NombreLignes())
        return;
    // Taken as a copy, since the calls below modify the team while the teacher's number is still
    // needed.
    const auto l = FEquipe->LigneA(uint32_t(ligne));
    const uint32_t classe = FEquipe->Classe();
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr)
        return;
    if (l.ProfPrincipal) {
        // Read before the teacher is un-named, because the question concerns a main teacher. One
        // with no hours is then also removed from the class councils, having no other tie to the
        // class in this team.
        const bool sansHeures = FEquipe->ProfesseurPrincipalSansHeures(l.Professeur);
        FEquipe->DenommerProfPrincipal(uint32_t(ligne));
        if (sansHeures)
            RetirerProfesseurDesConseilsDeClasse(l.Professeur, classe);
    } else {
        uint32_t deposes = 0;
        {
            // NommerProfPrincipal receives no class number: it relies on the class record read
            // just above it. The guard covers this block alone, so it has ended before the message
            // opens, and a refusal returns with the team untouched.
            XiPositionGuard garde(h);
            XiLireArticle(h, classe);
            if (!NommerProfPrincipal(l.Professeur, deposes))
                return;
        }
        if (deposes > 0)
            AfficherMessage(true,
                            TraduireCle("ficaffequipepedagogiqueDesConseilsOntEtesdepositionnes") + " (" +
                                std::to_string(deposes) + ")",
                            "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        FEquipe->NommerProfPrincipal(uint32_t(ligne));
    }
    // The lines must be rebuilt before the list is filled, as their number and their ticks may
    // have changed.
    FEquipe->Construire();
    RemplirListeEquipe(2);
    ActualiserPanelProfPrincipal();
    ActualiserAffichages(true, false, true, 1);
}

void InscrireFicheAffEquipe()
{
    // The display is registered by name with a factory, so no form is created at this point.
    InscrireClasseAffichage("TFicheAffEquipe", [] { return std::make_unique<TFicheAffEquipe>(); });
}
