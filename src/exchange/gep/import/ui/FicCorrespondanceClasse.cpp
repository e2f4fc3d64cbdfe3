/*
 * Lets the user settle, row by row, which class of the base a GEP division corresponds to, or
 * whether it is to be created or ignored. The rows are loaded once into FLignes and edited there
 * in memory; the table is a view redrawn from them. A cell action goes through EditerCellule,
 * which asks ChoisirClasse for an answer, by default the shared selection window borrowed and set
 * up again for the occasion. Nothing reaches the base until BoutonValiderClick applies FLignes, so
 * closing by the cancel button loses the choices. InscrireCorrespondanceClasse must have run
 * before the student import can open the window through its hook.
 */
#include "exchange/gep/import/ui/FicCorrespondanceClasse.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableWidget>

namespace correspondance_classe {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Asked again at each use, so the texts follow the current partner name. TF passes it for one
// place in the text; a text naming it twice, such as Info1, has to pass it twice itself.
std::string G() { return NomLogicielGestion(1); }
QString TF(std::string_view cle) { return Q(TraduireCleFormat(cle, {G()})); }
QString T(std::string_view cle) { return Q(TraduireCle(cle)); }

// Indexes from 0 in the seven columns of ListeClasses. They must follow the order of the headers,
// the widths and the cells in RemplirLigne.
constexpr int32_t ColNomVok = 3, ColNomChoisi = 6;

// Adds a text column to the selection list. The drawing callback holds no data of its own: it
// moves the shared selection table to the line drawn and passes that line's Article to `texte`.
// `texte` and `droite` are captured by value because the callback is called long after this
// function has returned.
void Colonne(TQxSkinListe* liste, const char* nom, int32_t largeur, QString (*texte)(uint32_t classe), bool droite)
{
    liste->AjouterColonne(
        nom, largeur, nullptr, nullptr,
        [texte, droite](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            canvas->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (droite ? Qt::AlignRight : Qt::AlignLeft),
                             texte(TableLignesSelection()->Article));
        },
        nullptr, "");
}

QString NomDeLaClasse(uint32_t c) { return Q(NomClasse(c)); }
QString EffectifDeLaClasse(uint32_t c) { return Q(TexteEffectifClasse(c)); }
QString NiveauDeLaClasse(uint32_t c) { return Q(LibelleNiveauClasse(c)); }

} // namespace correspondance_classe

TFicheCorrespondanceClasse::TFicheCorrespondanceClasse(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace correspondance_classe;
    SetBorderWidth(3);
    // Taken before the table is built, as its row count comes from here. No row is added or
    // removed afterwards.
    FLignes = PreparerCorrespondancesClasses();
    SetCaption(T("FicCorrespondanceClasseTitre"));
    QWidget* zone = ZoneClient();
    auto* entete = new QLabel(TF("FicCorrespondanceClasseEntete"), zone);
    entete->setGeometry(8, 6, 640, 20);
    auto* instructions = new QPlainTextEdit(zone);
    instructions->setReadOnly(true);
    instructions->setGeometry(8, 30, 640, 64);
    instructions->appendPlainText(Q(TraduireCleFormat("FicCorrespondanceClasseInfo1", {G(), G()})));
    instructions->appendPlainText(TF("FicCorrespondanceClasseInfo2"));
    instructions->appendPlainText(TF("FicCorrespondanceClasseInfo3"));

    auto* groupes = new QLabel(zone);
    groupes->setGeometry(8, 100, 640, 18);
    groupes->setText(QStringLiteral("%1 | %2 | %3")
                         .arg(TF("FicCorrespondanceClasseClassesGEP"), T("FicCorrespondanceClasseClassesVOKCourt"),
                              T("FicCorrespondanceClasseNomUtilise")));
    ListeClasses = new QTableWidget(zone);
    ListeClasses->setGeometry(8, 120, 640, 360);
    ListeClasses->setColumnCount(7);
    ListeClasses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeClasses->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeClasses->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeClasses->verticalHeader()->setVisible(false);
    const int largeurs[] = {130, 30, 80, 170, 30, 80, 100};
    for (int c = 0; c < 7; ++c)
        ListeClasses->setColumnWidth(c, largeurs[c]);
    ListeClasses->setHorizontalHeaderLabels(
        {T("FicCorrespondanceClasseNom"), T("FicCorrespondanceClasseEff"), T("FicCorrespondanceClasseNiveau"),
         T("FicCorrespondanceClasseNom"), T("FicCorrespondanceClasseEff"), T("FicCorrespondanceClasseNiveau"),
         T("FicCorrespondanceClasseNomUtilise2")});
    // Table row l shows FLignes[l], and both RemplirLigne and EditerCellule index by it, so
    // sorting the widget alone would break the link. The count is set first because setItem needs
    // an existing row.
    ListeClasses->setRowCount(int(FLignes.size()));
    for (int l = 0; l < int(FLignes.size()); ++l)
        RemplirLigne(l);
    connect(ListeClasses, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) { EditerCellule(l, c); });
    // One click is enough to choose a class, while the kept name is toggled by a double click.
    connect(ListeClasses, &QTableWidget::cellClicked, this, [this](int l, int c) {
        if (c == ColNomVok)
            EditerCellule(l, c);
    });

    // Cancel discards the choices (only the validation applies them).
    Annuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler,
        T("WinConstAnnuler"), QRect(402, 488, 120, 25), TLargeurBouton::Charte);
    BoutonValider = new TQxbsSkinButton(zone);
    BoutonValider->setGeometry(528, 488, 120, 25);
    BoutonValider->SetCaption(T("FicCorrespondanceClasseValider"));
    BoutonValider->OnClick = [this](QObject*) { BoutonValiderClick(); };
    SetClientWidth(656);
    SetClientHeight(520);
    // A replaceable member rather than a direct call, so another function can answer without the
    // selection window.
    ChoisirClasse = [this](const std::vector<uint32_t>& choisies, TChoix& choix) {
        return ChoisirDansLaSelection(choisies, choix);
    };
}

// Derives the seven cells of a row from its record. For division "6A" matched with class "6EME 1",
// the last column shows "6EME 1" when GarderNomClasse is true and "6A" when it is false. A class
// to create shows "6A" there, and an ignored row leaves both names empty.
void TFicheCorrespondanceClasse::RemplirLigne(int32_t ligne)
{
    using namespace correspondance_classe;
    const TCorrespondanceClasse& r = FLignes[size_t(ligne)];
    const bool classe = r.Choix == ChoixCorrespondance::Classe;
    QString nomVok, nomChoisi;
    if (classe) {
        nomVok = Q(r.NomClasse);
        nomChoisi = Q(r.GarderNomClasse ? r.NomClasse : r.NomGEP);
    } else if (r.Choix == ChoixCorrespondance::Creer) {
        nomVok = Q(r.NomGEP) + ' ' + TF("FicCorrespondanceClasseIssue");
        nomChoisi = Q(r.NomGEP);
    }
    // A level of 0 means none and gives an empty cell. The class's headcount and level are shown
    // for a matched row alone, as the record may still hold those of an earlier match.
    const QString cellules[] = {Q(r.NomGEP),
                                QString::number(r.EffectifGEP),
                                r.NiveauGEP ? Q(LibelleNiveau(r.NiveauGEP)) : QString(),
                                nomVok,
                                classe ? QString::number(r.EffectifClasse) : QString(),
                                classe ? Q(LibelleNiveau(r.NiveauClasse)) : QString(),
                                nomChoisi};
    for (int c = 0; c < 7; ++c) {
        auto* item = new QTableWidgetItem(cellules[c]);
        if (c == 1 || c == 4)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The cells without an edit action are greyed; the kept name too unless the row is matched.
        if (c != ColNomVok && (c != ColNomChoisi || !classe))
            item->setBackground(QColor(0xF0, 0xF0, 0xF0));
        // The table takes ownership of the item and deletes the one it replaces, so a row can be
        // refilled at will.
        ListeClasses->setItem(ligne, c, item);
    }
}

// Borrows the application's one selection window, so everything it may have kept from another use
// is set again here: context, filter, buttons, caption and columns. Fills `choix` and returns true
// only when the window answers 1.
bool TFicheCorrespondanceClasse::ChoisirDansLaSelection(const std::vector<uint32_t>& choisies, TChoix& choix)
{
    using namespace correspondance_classe;
    TFicheSelection* f = FicheSelection();
    if (f == nullptr)
        return false;
    // A use still on screen is ended before its context is overwritten.
    if (f->isVisible())
        f->Annuler();
    f->Contexte = {};
    f->Preparer(11, 0, false, false, false);
    // The classes already chosen marked, and the filter of the check box: the rows built again over them.
    f->Contexte.ClassesAppariees = choisies;
    std::sort(f->Contexte.ClassesAppariees.begin(), f->Contexte.ClassesAppariees.end());
    f->Contexte.SansCorrespondance = SansCorrespondanceSeules;
    f->CBClassesVOKSansCorrespondance->SetChecked(SansCorrespondanceSeules);
    f->RadioButtonCorrespondance->SetChecked(true);
    f->RadioButtonNomVOK->SetChecked(true);
    // Comes after the context and the check box are set, because the rows are rebuilt from them.
    f->ActualiserSelection();
    f->SetCaption(T("FicCorrespondanceClasseClassesVOK"));
    f->BoutonAnnuler->SetCaption(T("FicSelecBtnAnnuler"));
    TQxSkinListe* liste = f->ListeSelection;
    liste->SupprimerColonnes();
    Colonne(liste, "1", 150, NomDeLaClasse, false);
    Colonne(liste, "2", 40, EffectifDeLaClasse, true);
    Colonne(liste, "3", 80, NiveauDeLaClasse, false);
    liste->Liste()->SetVokOptions(AvecModification);
    const QRect rect(ListeClasses->mapToGlobal(QPoint(0, 0)), ListeClasses->size());
    const int32_t resultat = f->Executer(rect, liste->RowCount(), {}, {}, false, false);
    // Read before the result is tested, so the filter is remembered for the next row even after a
    // cancel.
    SansCorrespondanceSeules = f->CBClassesVOKSansCorrespondance->Checked();
    if (resultat != 1)
        return false;
    // Selected lines count from 1. A line whose Article is 0 stands for no class and is skipped,
    // so the list may come back empty.
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(int32_t(liste->LigneSelectionnee(i))) && TableLignesSelection()->Article != 0)
            choix.Classes.push_back(TableLignesSelection()->Article);
    choix.GarderNomClasse = !f->RadioButtonNomGEP->Checked();
    // With neither of the first two buttons checked, the answer is to ignore the division.
    choix.Choix = f->RadioButtonCorrespondance->Checked() ? ChoixCorrespondance::Classe
                  : f->RadioButtonCreer->Checked()        ? ChoixCorrespondance::Creer
                                                          : ChoixCorrespondance::Ignorer;
    return true;
}

// Handles both editable columns and does nothing for the others or for a row out of range.
// Toggling the name has a meaning only for a matched row, as the other choices have no class name
// to keep.
void TFicheCorrespondanceClasse::EditerCellule(int32_t ligne, int32_t colonne)
{
    using namespace correspondance_classe;
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return;
    TCorrespondanceClasse& r = FLignes[size_t(ligne)];
    if (colonne == ColNomChoisi) {
        if (r.Choix != ChoixCorrespondance::Classe)
            return;
        r.GarderNomClasse = !r.GarderNomClasse;
        RemplirLigne(ligne);
        return;
    }
    if (colonne != ColNomVok || !ChoisirClasse)
        return;
    std::vector<uint32_t> choisies;
    // The edited row's own class is included when it has one, so it is marked in the window like
    // the others.
    for (const TCorrespondanceClasse& l : FLignes)
        if (l.Choix == ChoixCorrespondance::Classe && l.Classe != 0)
            choisies.push_back(l.Classe);
    TChoix choix;
    if (!ChoisirClasse(choisies, choix))
        return;
    // The cursor goes on to the next row still ignored, wrapping round.
    for (size_t k = 1; k <= FLignes.size(); ++k) {
        // With 5 rows and row 3 edited, the rows tried are 4, 0, 1, 2 and then 3 itself, which the
        // test below rejects. The cursor stays where it is when no other row is ignored.
        const size_t i = (size_t(ligne) + k) % FLignes.size();
        if (FLignes[i].Choix == ChoixCorrespondance::Ignorer && i != size_t(ligne)) {
            ListeClasses->setCurrentCell(int(i), colonne);
            break;
        }
    }
    if (choix.Choix == ChoixCorrespondance::Classe) {
        // Several classes selected: the first is taken.
        if (choix.Classes.empty())
            return;
        // Receives the whole list and not just the row, so the change may touch other rows too.
        ChoisirClasseCorrespondance(FLignes, size_t(ligne), choix.Classes.front(), choix.GarderNomClasse);
    } else {
        // The class goes with its name, so the row keeps no reference to a class it no longer
        // matches.
        r.Choix = choix.Choix;
        r.Classe = 0;
        r.NomClasse.clear();
    }
    // All rows are redrawn, not the edited one alone, because a match is made over the whole list.
    for (int l = 0; l < int(FLignes.size()); ++l)
        RemplirLigne(l);
}

// The rows are applied before the displays are refreshed, so that these show the new matches, and
// the window closes last.
void TFicheCorrespondanceClasse::BoutonValiderClick()
{
    AppliquerCorrespondancesClasses(FLignes);
    ActualiserAffichages(true, true, true, 0);
    done(ResultatMessage::OK);
}

int32_t AfficherCorrespondanceClasses()
{
    TFicheCorrespondanceClasse fiche;
    return fiche.AfficherModal();
}

void InscrireCorrespondanceClasse()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesCorrespondancesClassesGEP().AfficherCorrespondanceClasses = AfficherCorrespondanceClasses;
}
