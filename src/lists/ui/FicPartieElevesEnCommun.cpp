/*
 * Runs a modal window over a TPartiesElevesEnCommun that the caller owns, with class and pair rows
 * in the left list and the students of the current pair in the right one. FCourante, the index of
 * the current pair, ties the two lists together; the cell painters read the pairs object again at
 * paint time, so a changed state needs a repaint rather than a copy. Clicks go to BasculerLien or
 * BasculerEleve, which pass them to the pairs object and call Rafraichir when it answers true.
 * Validation either closes the window or declares both lists again. The registration function at
 * the end plugs this window and the message boxes into the hooks of student management.
 */
#include "lists/ui/FicPartieElevesEnCommun.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "lists/GestionEleves.h"
#include "lists/ui/PiecesDialogues.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace fic_partie_eleves_en_commun {

using Paires = TPartiesElevesEnCommun;

// The second name is tried when the first gives a null image. The result can still be null if
// neither loads, which ImageCentree accepts by drawing nothing.
QImage Image(const char* nom, const char* remplacement)
{
    QImage i = ChargerImageRessource(TClasseGraphique::Png, nom);
    return i.isNull() ? ChargerImageRessource(TClasseGraphique::Png, remplacement) : i;
}

// The image keeps its own size: 16 pixels wide in a cell of 60, it starts (60 - 16) / 2 = 22
// pixels from the cell's left edge.
void ImageCentree(QPainter& p, const QRect& rect, const QImage& image)
{
    if (image.isNull())
        return;
    p.drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2,
                image);
}

// Both parts of a pair belong to the one class of the row, so `premiere` chooses just the
// partition and the part. The label reads "<class> partition part".
QString NomDePartie(const Paires::Ligne& l, bool premiere)
{
    const uint32_t partition = premiere ? l.Partition1 : l.Partition2;
    const uint32_t partie = premiere ? l.Partie1 : l.Partie2;
    return QString::fromStdString("<" + NomClasse(l.Classe) + "> " + NomPartition(partition) + " " + NomPartie(partie, 0));
}

} // namespace fic_partie_eleves_en_commun
namespace fpe = fic_partie_eleves_en_commun;

// The pairs are held by reference and must outlive the window. Their rows must be ready before
// construction, since the row count and the first pair are read here.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TPartiesElevesEnCommun& paires)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(),
                          QStringLiteral("  ") + TexteTraduit("FicPartieElevesEnCommunTitre")),
      FPaires(paires)
{
    FLien = fpe::Image("LienEntrePartie", "LienEntrePartie");
    FLienSelection = fpe::Image("LienEntrePartieSelction", "LienEntrePartie");
    FCoche = fpe::Image("COCHEVERTE", "CocheVerte");
    FBonhomme = fpe::Image("BONHOMME", "AffichageEleve");
    SetClientWidth(800);
    SetClientHeight(470);
    QWidget* zone = ZoneClient();
    // The labels are children of the client zone, which deletes them through Qt's ownership; the
    // fields are plain pointers to them.
    auto label = [zone](const char* nom, const QString& texte, int32_t y) {
        auto* l = new QLabel(texte, zone);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(10, y, 780, 16);
        return l;
    };
    PremiereLigne = label("PremiereLigne", TexteTraduit("FicPartieElevesEnCommunPremiereLigne") + QStringLiteral("."), 10);
    DeuxiemeLigne = label("DeuxiemeLigne", TexteTraduit("FicPartieElevesEnCommunDeuxiemeLigne"), 28);
    TroisiemeLigne = label("TroisiemeLigne",
                           TexteTraduit("FicPartieElevesEnCommunTroisiemeLigne") + QStringLiteral(" « ") +
                               TexteTraduit("FicPartieElevesEnCommunLien") + QStringLiteral(" » ") +
                               TexteTraduit("FicPartieElevesEnCommunTroisiemeLigneSuite"),
                           46);
    QuatriemeLigne = label("QuatriemeLigne", QStringLiteral("  ") + TexteTraduit("FicPartieElevesEnCommunQuatriemeLigne"), 64);
    CinquiemeLigne = label("CinquiemeLigne", TexteTraduit("FicPartieElevesEnCommunCinquiemeLigne") + QStringLiteral("."), 82);

    ListeDeParties = ListeNommee(zone, QStringLiteral("ListeDeParties"));
    ListeDeParties->setGeometry(10, 108, 440, 310);
    ListeEleves = ListeNommee(zone, QStringLiteral("ListeEleves"));
    ListeEleves->setGeometry(460, 128, 330, 290);
    TitreEleveConcerne = label("TitreEleveConcerne", QString(), 108);
    // The helper gives a label the full width at x = 10, so this one is moved over the students
    // list, in the 20 pixels left between y = 108 and the list's top at 128.
    TitreEleveConcerne->setGeometry(460, 108, 330, 16);
    for (TQxSkinListe* l : {ListeDeParties, ListeEleves}) {
        l->Liste()->SetDefaultRowHeight(18);
        // The fixed row holds the titles. Every handler and painter below subtracts FixedRows() to
        // turn a grid row into an index of the pairs or of the students.
        l->Liste()->SetFixedRows(1);
        l->SurAccederAuPremier = [](QObject*, TListCoord) { return true; };
        l->SurAvancer = [](QObject*, TListCoord) { return true; };
    }
    // Only the left list is declared at this point. The right one depends on a current pair and is
    // declared by SelectionnerPaire at the end of the constructor.
    InitialiserAffichageListeDePartiesEleveEnCommun();

    // The buttons sit under both lists, which end at y = 418. The second one, at x = 715 and 75
    // wide, ends at 790 like the students list.
    auto bouton = [zone](const char* cle, const char* nom, int32_t x) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, 432, 75, 25);
        return b;
    };
    BoutonAnnuler = bouton("FicPartieElevesEnCommunAnnuler", "BoutonAnnuler", 630);
    DonnerRoleDialogue(*BoutonAnnuler, TBoutonDialogue::Annuler);
    BoutonValider = bouton("FicPartieElevesEnCommunValider", "BoutonValider", 715);
    // This is the state at opening; Rafraichir works it out again after each accepted toggle.
    BoutonValider->setEnabled(FPaires.Validable());
    // FValide is left false here, so the caller sees a cancelled window whatever was toggled
    // before.
    BoutonAnnuler->OnClick = [this](QObject*) { done(2); };
    BoutonValider->OnClick = [this](QObject*) { BoutonValiderClick(); };

    // A class row cannot be selected; a pair row becomes the current pair.
    ListeDeParties->SurRequeteSelection = [this](QObject*, TListCoord c) {
        // With one fixed row, grid row 3 is index 2 and the title row is -1, which is refused like
        // a class row.
        const int32_t ligne = c.Y - ListeDeParties->Liste()->FixedRows();
        if (ligne < 0 || size_t(ligne) >= FPaires.Lignes().size() || FPaires.Lignes()[size_t(ligne)].EstClasse())
            return false;
        SelectionnerPaire(size_t(ligne));
        return true;
    };
    ListeDeParties->SurRequeteModification = [this](QObject*, TListCoord c) {
        const int32_t ligne = c.Y - ListeDeParties->Liste()->FixedRows();
        // Only the link column toggles. The sign is tested before the cast, which would turn the
        // title row's -1 into a huge index.
        if (c.X == 1 && ligne >= 0)
            BasculerLien(size_t(ligne));
        return false;
    };
    // A click in a part's column ticks or unticks the student there; the row is never selected.
    ListeEleves->SurRequeteSelection = [this](QObject*, TListCoord c) {
        // The column number serves directly as the part number, so the first part must stay in
        // column 1 and the second in column 2 of the students list.
        if (c.X == 1 || c.X == 2)
            BasculerEleve(c.Y - ListeEleves->Liste()->FixedRows(), c.X);
        return false;
    };
    // FCourante starts at 0, which may be a class row. With rows class, pair, pair, this loop
    // makes index 1 current.
    for (size_t i = 0; i < FPaires.Lignes().size(); ++i)
        if (!FPaires.Lignes()[i].EstClasse()) {
            SelectionnerPaire(i);
            break;
        }
}

// The old columns are removed first because this runs again after a refused validation and would
// otherwise add three more. The row count is read last from the pairs object, so this is the
// method to call when the number of rows may have changed; Rafraichir does not reread it.
void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun()
{
    ListeDeParties->SupprimerColonnes();
    auto titre = [](const char* cle) {
        // The key is captured as a pointer, which holds because the callers pass string literals.
        // The translation is looked up at each paint.
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerTitreGras(l, r, TexteTraduit(cle)); };
    };
    auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        const int32_t n = ligne - l->FixedRows();
        if (p == nullptr || n < 0 || size_t(n) >= FPaires.Lignes().size())
            return;
        const fpe::Paires::Ligne& li = FPaires.Lignes()[size_t(n)];
        // A class row gets a coloured band in all three columns, one pixel wider than the cell on
        // both sides, and its text in column 0 alone. Save and restore keep the bold font out of
        // the next cells.
        if (li.EstClasse()) {
            p->save();
            p->fillRect(rect.adjusted(-1, 0, 1, 0), TQxSkinListe::CouleurNiveauListe(l, 1, 0));
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            if (colonne == 0)
                DessinerTexteCellule(*p, rect, 4, 2,
                                     TexteTraduit("FicPartieElevesEnCommunClasse") +
                                         QString::fromStdString(" <" + NomClasse(li.Classe) + ">"),
                                     DT_LEFT | DT_SINGLELINE);
            p->restore();
            return;
        }
        if (colonne == 1) {
            // The current pair's cell is not filled, so the background already there stays visible
            // under the selection's link image. This depends on FCourante, which is why
            // SelectionnerPaire repaints this list.
            const bool choisie = size_t(n) == FCourante;
            if (!choisie)
                p->fillRect(rect, Qt::white);
            // State 1 shows the person image and state 2 the link; any other state leaves the cell
            // empty.
            if (li.Etat == 1)
                fpe::ImageCentree(*p, rect, FBonhomme);
            else if (li.Etat == 2)
                fpe::ImageCentree(*p, rect, choisie ? FLienSelection : FLien);
            return;
        }
        const bool premiere = colonne == 0;
        const uint32_t partition = premiere ? li.Partition1 : li.Partition2;
        // The coloured mark covers pixels 10 to 14 of the cell and the name starts at 18, so
        // moving one means moving the other.
        p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7),
                    CouleurPartiesPartition(partition) == 0xFFFF80 ? QColor(0xFF, 0, 0xFF) : QColor(0, 0xFF, 0));
        DessinerTexteCellule(*p, rect.adjusted(18, 0, 0, 0), 0, 2, fpe::NomDePartie(li, premiere), DT_LEFT | DT_SINGLELINE);
    };
    ListeDeParties->AjouterColonne("1", 178, titre("FicPartieElevesEnCommunPartie1"), nullptr, cellule, nullptr, std::string());
    ListeDeParties->AjouterColonne("2", 60, titre("FicPartieElevesEnCommunLien"), nullptr, cellule, nullptr, std::string());
    ListeDeParties->AjouterColonne("3", 178, titre("FicPartieElevesEnCommunPartie2"), nullptr, cellule, nullptr, std::string());
    ListeDeParties->InitialiserLignes(int32_t(FPaires.Lignes().size()), 0, 0);
}

// Rebuilds the right list from FCourante. The columns are declared again for each pair because
// their titles are the names of its two parts. When FCourante is past the end or on a class row,
// the titles are blank, the list has no rows and the count shows 0/0.
void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun()
{
    ListeEleves->SupprimerColonnes();
    const bool paire = FCourante < FPaires.Lignes().size() && !FPaires.Lignes()[FCourante].EstClasse();
    const fpe::Paires::Ligne li = paire ? FPaires.Lignes()[FCourante] : fpe::Paires::Ligne{};
    // The text is captured by value, since the painters run long after this method and its local
    // copy of the row are gone.
    auto titre = [](QString texte) {
        return [texte](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerTitreGras(l, r, texte); };
    };
    auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        // The students are asked for again for each cell painted, so a repaint is enough to show
        // changed ticks. The size test below also covers a row count declared before the students
        // changed.
        const std::vector<fpe::Paires::ElevePaire> eleves = FPaires.ElevesDeLaLigne(FCourante);
        const int32_t n = ligne - l->FixedRows();
        if (p == nullptr || n < 0 || size_t(n) >= eleves.size())
            return;
        const fpe::Paires::ElevePaire& e = eleves[size_t(n)];
        // Appartenance is a bit mask, and 3 means the student is in both parts. Only such students
        // have a choice to make, so only they get the white cell and the coloured name.
        const bool deux = e.Appartenance == 3;
        if (deux)
            p->fillRect(rect, Qt::white);
        if (colonne == 0) {
            p->save();
            // A shared student's name is black once the pair's link is in state 2 and red
            // otherwise.
            if (deux)
                p->setPen(FPaires.Lignes()[FCourante].Etat == 2 ? Qt::black : Qt::red);
            DessinerTexteCellule(*p, rect, 4, 2, QString::fromStdString(NomEleve(e.Eleve)), DT_LEFT | DT_SINGLELINE);
            p->restore();
            return;
        }
        // The bits run opposite to the columns: column 1 tests bit 2 and column 2 tests bit 1. A
        // student with Appartenance 2 is ticked in column 1 only; with Appartenance 3 the ticks
        // come from Choix, so Choix 1 ticks column 2 only.
        const uint8_t bit = colonne == 1 ? 2 : 1;
        if (((deux ? e.Choix : e.Appartenance) & bit) != 0)
            fpe::ImageCentree(*p, rect, FCoche);
    };
    ListeEleves->AjouterColonne("1", 140, titre(TexteTraduit("FicPartieElevesEnCommunEleves")), nullptr, cellule, nullptr,
                                std::string());
    ListeEleves->AjouterColonne("2", 98, titre(QString::fromStdString(paire ? NomPartie(li.Partie1, 0) : "")), nullptr,
                                cellule, nullptr, std::string());
    ListeEleves->AjouterColonne("3", 98, titre(QString::fromStdString(paire ? NomPartie(li.Partie2, 0) : "")), nullptr,
                                cellule, nullptr, std::string());
    ListeEleves->InitialiserLignes(paire ? int32_t(FPaires.NombreEleves(FCourante)) : 0, 0, 0);
    // The title counts shared students over all students of the pair: 3 shared among 28 reads
    // "3/28".
    TitreEleveConcerne->setText(QStringLiteral("  ") + TexteTraduit("FicPartieElevesEnCommunElevesConcernes") +
                                QStringLiteral(" : %1/%2")
                                    .arg(paire ? FPaires.NombreElevesCommuns(FCourante) : 0)
                                    .arg(paire ? FPaires.NombreEleves(FCourante) : 0));
}

// A class row or an index past the end is ignored and the former pair stays current. FCourante
// must be set before the students list is rebuilt, because that method reads it; the left list is
// repainted since the link cells of both the old and the new pair change.
void TFichePartieElevesEnCommun::SelectionnerPaire(size_t ligne)
{
    if (ligne >= FPaires.Lignes().size() || FPaires.Lignes()[ligne].EstClasse())
        return;
    FCourante = ligne;
    InitialiserAffichageListeEleveEnCommun();
    ListeDeParties->update();
    ListeDeParties->Liste()->update();
}

// Brings the window in line after a change of state. The left list is merely repainted, with its
// columns and row count kept.
void TFichePartieElevesEnCommun::Rafraichir()
{
    BoutonValider->setEnabled(FPaires.Validable());
    InitialiserAffichageListeEleveEnCommun();
    ListeDeParties->Liste()->update();
    ListeEleves->Liste()->update();
}

// `rang` is a position among the current pair's students and is turned into the student's code
// here. A click on the title row gives -1 and does nothing.
void TFichePartieElevesEnCommun::BasculerEleve(int32_t rang, int32_t partie)
{
    const std::vector<fpe::Paires::ElevePaire> eleves = FPaires.ElevesDeLaLigne(FCourante);
    if (rang < 0 || size_t(rang) >= eleves.size())
        return;
    if (FPaires.BasculerEleve(FCourante, eleves[size_t(rang)].Eleve, partie))
        Rafraichir();
}

// The toggled row need not be the current pair; the students list keeps showing FCourante.
void TFichePartieElevesEnCommun::BasculerLien(size_t ligne)
{
    if (FPaires.BasculerLien(ligne))
        Rafraichir();
}

void TFichePartieElevesEnCommun::BoutonValiderClick()
{
    // Tested again although the button is disabled in that case, because this method is public and
    // can be called without the button.
    if (!FPaires.Validable())
        return;
    if (FPaires.Valider()) {
        // Set before closing: TraiterPartiesEnCommunFenetre reads this flag after the modal run
        // and not the dialog's result code.
        FValide = true;
        done(1);
        return;
    }
    // Some removal was refused: the pairs still sharing students are shown again.
    FCourante = 0;
    // The rows may differ from those shown before the attempt, so the list is declared again and
    // the first pair is looked for anew instead of keeping the old index.
    InitialiserAffichageListeDePartiesEleveEnCommun();
    for (size_t i = 0; i < FPaires.Lignes().size(); ++i)
        if (!FPaires.Lignes()[i].EstClasse()) {
            SelectionnerPaire(i);
            break;
        }
    // Updates the button too, which SelectionnerPaire does not do. If no pair is left, this call
    // is also what empties the students list.
    Rafraichir();
}

// Toggles act directly on `paires`, so after a cancel it still holds them; the false result is
// what tells the caller that nothing was validated.
bool TraiterPartiesEnCommunFenetre(TPartiesElevesEnCommun& paires)
{
    auto fiche = CreerFicheHabillee<TFichePartieElevesEnCommun>(paires);
    fiche->AfficherModal();
    return fiche->Valide();
}

// The hooks are shared objects that are simply assigned, so a second call replaces them with the
// same functions. It must run before student management first needs them. The two arguments are
// outputs, filled for the caller's commands.
void InscrireFicPartieElevesEnCommun(std::function<void()>& retablirLiensParDefaut,
                                     std::function<void()>& supprimerElevesDesParties)
{
    VOK_UNITE_INSCRITE();
    CrochetsGestionEleves& c = CrochetsDeLaGestionEleves();
    c.TraiterPartiesEnCommun = TraiterPartiesEnCommunFenetre;
    c.InformerAvecCase = [](const std::string& texte, const std::string& caseACocher, bool& coche) {
        InformerAvecCase(QString::fromStdString(texte), QString::fromStdString(caseACocher), true, coche);
    };
    c.ConfirmerAvecCase = [](const std::string& texte, const std::string& caseACocher, bool& coche) {
        return DemanderConfirmationAvecCase(QString::fromStdString(texte), QString::fromStdString(caseACocher), true,
                                            coche);
    };
    // The settings hook is looked up when called, not now, so it may be set after this
    // registration; while it is empty the call does nothing.
    c.AfficherAffichage = [](const std::string& groupe, const std::string& onglet) {
        if (const auto& a = CrochetsDesFenetresParametres().AfficherAffichage)
            a(groupe, onglet);
    };
    CrochetsFenetresParametres& p = CrochetsDesFenetresParametres();
    // A lambda is needed because the hook takes no argument while the function does.
    p.ActiverGestionEleves = [] { return ActiverGestionEleves(false); };
    p.DesactiverGestionEleves = DesactiverGestionEleves;
    retablirLiensParDefaut = RetablirLiensParDefaut;
    supprimerElevesDesParties = SupprimerElevesDesParties;
}
