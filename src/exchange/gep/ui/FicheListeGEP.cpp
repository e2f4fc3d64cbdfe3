/*
 * Implements once, as a template over the list form of each kind, the behaviour common to the GEP
 * correspondence lists. The descriptor FGEP supplies names, columns, sort and match functions,
 * while virtual methods let a kind change single steps. Integrer builds columns and rows and shows
 * the form in a host, Actualiser refreshes it, and Vider frees the rows and takes it down. A match
 * goes from the selection to the descriptor's function and, if the list is sorted on a GEP column,
 * raises a waiting flag that TrierSiEnAttente acts on. Selection and sort column live outside the
 * form, in state reached through InfosGenre and FGEP.Tri.
 */
#include "exchange/gep/ui/FicheListeGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinColon.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/WinAffClasse.h"
#include "lists/ui/WinAffMatiere.h"
#include "lists/ui/WinAffProfesseur.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"

#include <algorithm>
#include <vector>

// Runs inside the constructor, where overrides of a derived kind cannot be reached yet. The
// columns therefore wait for Remplir, and the virtual methods are called only from callbacks that
// fire later.
template <class Base>
void TFicheListeGEP<Base>::Construire()
{
    this->ConstruirePanneaux(FGEP.Noms);
    this->FListe->SetNombreTris(1);
    this->FTitreLong = this->FTitre = Format(TraduireCle("WinArborescenceListeGEPSCONET"), {NomLogicielGestion(0)});
    this->FPanelTitre->SetCaption(QString::fromStdString(this->FTitre));
    FEtablissement = std::make_unique<TPanneauEtablissementGEP>(this->FPanelFenetre);
    FEtablissement->Remplir();

    FBoutons = CreerPanelGEP(this->FPanelFenetre, FGEP.PanelBoutons, FGEP.PanneauBoutonsPlat);
    FBtnCorrespondance = AjouterBouton("BtnCorrespondance", TexteAvecLogiciel(FGEP.CleCorrespondance));
    FBtnCorrespondance->setEnabled(false);
    FBtnCorrespondance->OnClick = [this](QObject*) { BtnCorrespondanceClick(); };

    TQxSkinListe* liste = this->FListe;
    liste->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    liste->SurSelection = [this](QObject*) { PublierSelection(); };
    liste->SurAfficherInfos = [this](QObject*) { SurAfficherInfos(); };
    // AffecterTri also changes the sort column from code. The flag keeps that change from being
    // stored and sorted as if the user had clicked a title.
    liste->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        if (!FTriApplique)
            SurTrierColonnes();
    };
    // Stays hidden until Integrer has filled it and calls MontrerDans.
    this->FPanelFenetre->hide();
}

// Defined here because the header only forward-declares TPanneauEtablissementGEP, and unique_ptr
// needs the complete type to destroy it.
template <class Base>
TFicheListeGEP<Base>::~TFicheListeGEP() = default;

template <class Base>
QWidget* TFicheListeGEP<Base>::PanelBoutons() const
{
    return FBoutons;
}

// ---- Columns

template <class Base>
std::string TFicheListeGEP<Base>::TexteAvecLogiciel(const char* cle) const
{
    return TraduireCle(cle) + " " + NomLogicielGestion(0);
}

template <class Base>
TRoutineDessinColonne TFicheListeGEP<Base>::TitreGEP(const char* cleColonne, const char* colonneParticuliere,
                                                      const char* cleParticuliere) const
{
    // An empty particular key is passed on as empty text and is not looked up in the dictionary.
    return TitreListeGEP(FGEP.ColonneSeparateur,
                         {TraduireCle(FGEP.CleTitreBase), TexteAvecLogiciel(FGEP.CleTitreGEP), TraduireCle(cleColonne),
                          colonneParticuliere, *cleParticuliere != 0 ? TraduireCle(cleParticuliere) : ""});
}

// Declared with width 0; its real width comes from the descriptor when Remplir applies the column
// widths.
template <class Base>
void TFicheListeGEP<Base>::AjouterSeparateur(const TRoutineDessinColonne& titre)
{
    this->FListe->AjouterColonne(
        FGEP.ColonneSeparateur, 0, titre, nullptr,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerSeparateurGEP(l, rect); },
        nullptr, "");
}

// Relies on the order of FGEP.Colonnes: a name counts as GEP's only if it stands after the
// separator. The flag is raised after the comparison, so the separator itself gives false, as does
// an unknown name.
template <class Base>
bool TFicheListeGEP<Base>::EstColonneGEP(const std::string& colonne) const
{
    bool gep = false;
    for (const TColonneListeGEP& c : FGEP.Colonnes) {
        if (gep && colonne == c.Nom)
            return true;
        gep = gep || std::string_view(c.Nom) == FGEP.ColonneSeparateur;
    }
    return false;
}

template <class Base>
uint8_t TFicheListeGEP<Base>::OptionsListe() const
{
    return this->ContexteColonnes() == ContexteColonnesGEP ? AvecModification : TVokOptions{};
}

template <class Base>
void TFicheListeGEP<Base>::Remplir()
{
    TQxSkinListe* liste = this->FListe;
    // isHidden reads the list's own flag. During Integrer the parent panel is hidden, so isVisible
    // would be false here and the list would be left hidden at the end.
    const bool visible = !liste->isHidden();
    liste->hide();
    DeclarerColonnes();
    liste->SetRowCount(2);
    liste->Liste()->SetFixedRows(2);
    liste->Liste()->SetDefaultRowHeight(19);
    if (FGEP.GarderCelluleEnEdition)
        liste->Liste()->SetViderAvantEdition(false);
    liste->Liste()->SetVokOptions(OptionsListe());
    // The widths of the columns declared (a column can be left out).
    std::vector<std::array<uint32_t, 10>> largeurs;
    // The widths carry no column names, so an entry for a column left out would shift the
    // following ones. This test needs DeclarerColonnes to have run.
    for (const TColonneListeGEP& c : FGEP.Colonnes)
        if (liste->IndiceColonne(c.Nom) > 0)
            largeurs.push_back(c.Largeurs);
    this->RedefinirTaillesColonnes(*liste, this->FGenre.GenreColonnes, largeurs);
    RemplirLignes();
    AppliquerColonnes();
    liste->setVisible(visible);
}

// The flag is raised around the whole change so that the list's sort callback does nothing.
// Without it, showing a fallback column would overwrite the stored sort.
template <class Base>
void TFicheListeGEP<Base>::AffecterTri(const std::string& colonne)
{
    FTriApplique = true;
    this->FListe->SetNombreTris(1);
    this->FListe->AffecterColonneDeTri(1, colonne);
    FTriApplique = false;
}

template <class Base>
void TFicheListeGEP<Base>::AppliquerColonnes()
{
    // The shared sort column shows when it is one of ours; the name stands for it otherwise.
    const uint8_t tri = FGEP.Tri.Colonne();
    std::string colonne = FGEP.ColonneNom;
    // A stored column of 0 means none, so the name column is kept. The separator is passed over
    // and can never be shown as the sort column.
    for (const TColonneListeGEP& c : FGEP.Colonnes)
        if (c.Nom != std::string_view(FGEP.ColonneSeparateur) && tri != 0 && FGEP.Tri.IndiceColonne(c.Nom) == tri)
            colonne = c.Nom;
    AffecterTri(colonne);
}

// ---- Commands

template <class Base>
TQxbsSkinButton* TFicheListeGEP<Base>::AjouterBouton(const char* nom, const std::string& texte)
{
    auto* b = new TQxbsSkinButton(FBoutons);
    b->setObjectName(QString::fromLatin1(nom));
    if (FGEP.BoutonsLarges)
        b->SetCharteGraphique(false);
    b->SetCaption(QString::fromStdString(texte));
    return b;
}

template <class Base>
void TFicheListeGEP<Base>::LegenderCorrespondance(bool lie)
{
    FBtnCorrespondance->SetCaption(
        QString::fromStdString(TexteAvecLogiciel(lie ? FGEP.CleMiseAJour : FGEP.CleCorrespondance)));
}

// With ecart 3, hauteur 45, one button 24 high, a window 400 high and the top parts ending at 60,
// the commands' panel starts at 397 - 45 = 352, the button sits at 45 - 24 = 21 inside it, and the
// list takes 352 - 3 - 60 = 289 from 60 down.
template <class Base>
void TFicheListeGEP<Base>::DisposerCommandes(int32_t ecart, int32_t hauteur, std::initializer_list<QWidget*> controles)
{
    QWidget* fenetre = this->FPanelFenetre;
    const int32_t largeur = fenetre->width();
    int32_t haut = this->DisposerTitre(ecart);
    haut += FEtablissement->Disposer(haut, largeur, ecart);
    int32_t hauteurControle = std::max(FBtnCorrespondance->sizeHint().height(), 24);
    int32_t total = 0;
    for (QWidget* c : controles)
        total += c->isHidden() ? 0 : hauteurControle;
    // A given height fixes the panel and caps each control at that height. With 0 the panel takes
    // the sum of the controls not hidden.
    if (hauteur > 0)
        hauteurControle = std::min(hauteur, hauteurControle);
    else
        hauteur = total;
    const int32_t basBoutons = std::max(haut, fenetre->height() - ecart);
    FBoutons->setGeometry(0, std::max(haut, basBoutons - hauteur), largeur, hauteur);
    // From the bottom of the panel up, the last control lowest.
    int32_t bas = hauteur;
    for (auto c = std::rbegin(controles); c != std::rend(controles); ++c) {
        if ((*c)->isHidden())
            continue;
        bas -= hauteurControle;
        (*c)->setGeometry(3, std::max(0, bas), std::max(0, largeur - 6), hauteurControle);
    }
    // Placed last, since the list gets what remains between the establishment panel and the
    // commands.
    this->FPanelListe->setGeometry(0, haut, largeur, std::max(0, FBoutons->y() - ecart - haut));
    this->DisposerListe(0);
}

template <class Base>
void TFicheListeGEP<Base>::Disposer()
{
    DisposerCommandes(3, 45, {FBtnCorrespondance});
}

// ---- Rows and life in a display

template <class Base>
void TFicheListeGEP<Base>::RemplirContenu()
{
    this->FGenre.RemplirLignes(this->FGenre.Tri());
}

template <class Base>
void TFicheListeGEP<Base>::RemplirLignes()
{
    // Noted on every filling, so that Actualiser can tell when the rows belong to an establishment
    // that is no longer the current one.
    FEtablissementRempli = EtablissementGEPCourant();
    void* h = FGEP.ParEtablissement ? cadre::Handle(TableEtablissement) : nullptr;
    if (h == nullptr) {
        RemplirContenu();
        return;
    }
    // The guard lives until the end of the method, so the establishment read here is current while
    // RemplirContenu runs. Kinds that do not depend on the establishment, or a null table handle,
    // take the plain filling above.
    XiPositionGuard garde(h);
    XiLireArticle(h, FEtablissementRempli);
    RemplirContenu();
}

// The order matters: Remplir must have filled the rows before NombreLignes is asked, and the list
// must have its rows before the stored selection is written to it.
template <class Base>
void TFicheListeGEP<Base>::Integrer(QWidget* hote, uint16_t drapeaux)
{
    this->FPanelFenetre->hide();
    FEtablissement->Remplir();
    PreparerIntegration();
    Remplir();
    ApresRemplissage();
    this->MontrerDans(hote, this->Titre(drapeaux));
    this->FListe->InitialiserLignes(static_cast<int32_t>(NombreLignes()), 0, 0);
    this->EcrireSelection(InfosGenre(this->FGenre.GenreRessource).Selection);
    TerminerIntegration();
}

template <class Base>
void TFicheListeGEP<Base>::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(this->FGenre.GenreRessource);
    FEtablissement->Remplir();
    // Another establishment chosen meanwhile: its rows, whatever the refresh.
    if (!ModeActualisation || (FGEP.ParEtablissement && FEtablissementRempli != EtablissementGEPCourant())) {
        // Read before the rows are replaced and written back afterwards, so the user's selection
        // survives the new filling.
        this->LireSelection(infos.Selection);
        RemplirLignes();
        this->FListe->InitialiserLignes(static_cast<int32_t>(NombreLignes()), 2, 0);
        this->EcrireSelection(infos.Selection);
    } else {
        // The content stays; the rows of records gone meanwhile go.
        this->FGenre.MettreAJourLignes();
        this->FListe->InitialiserLignes(static_cast<int32_t>(NombreLignes()), 2, 0);
        this->EcrireSelection(infos.ASelectionner);
    }
    // Publishing comes after the rows and selection are in place, because it reads the selection
    // back from the list.
    if (etapePropre)
        PublierSelection();
    SurAfficherInfos();
    Disposer();
}

template <class Base>
void TFicheListeGEP<Base>::Vider()
{
    // Another kind is current, so neither its state nor this form is touched.
    if (GenreCourant() != this->FGenre.GenreRessource)
        return;
    if (this->FGenre.LibererLignes != nullptr)
        this->FGenre.LibererLignes();
    this->FPanelFenetre->hide();
    this->Reprendre();
}

// ---- Selection, sort and match

template <class Base>
uint32_t TFicheListeGEP<Base>::PremierSelectionne()
{
    // The first element is copied out before the temporary list is freed.
    TListeCardinaux selection;
    this->LireSelection(selection);
    const uint32_t premier = selection.Nombre > 0 ? selection.Elements[0] : 0;
    LibererListeCardinaux(selection);
    return premier;
}

template <class Base>
void TFicheListeGEP<Base>::RendreCourante(uint32_t element)
{
    RessourceCourante() = {element, 0};
}

template <class Base>
void TFicheListeGEP<Base>::PublierSelection()
{
    TypeInfosListe& infos = InfosGenre(this->FGenre.GenreRessource);
    this->LireSelection(infos.Selection);
    // Written back at once, so the list and the stored selection agree before anything is derived
    // from them.
    this->EcrireSelection(infos.Selection);
    // During a refresh ASelectionner keeps its earlier content, which serves as a fallback below:
    // with Selection empty and ASelectionner holding 12 and 15, element 12 becomes current. If
    // ASelectionner is empty, the result is 0 whatever Selection holds.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    uint32_t element = 0;
    if (infos.ASelectionner.Nombre > 0)
        element = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
    RendreCourante(element);
    SurAfficherInfos();
}

template <class Base>
void TFicheListeGEP<Base>::Compter(int32_t& total, int32_t& affiches, int32_t& choisis)
{
    this->Compteurs(total, affiches, choisis);
}

template <class Base>
void TFicheListeGEP<Base>::SurAfficherInfos()
{
    // Without filled content there is nothing to count, and the caption and commands keep their
    // last state.
    if (!FGEP.ContenuRempli())
        return;
    int32_t total = 0, affiches = 0, choisis = 0;
    Compter(total, affiches, choisis);
    // Rows shown come before the total: 12 shown out of 40 reads "12 / 40".
    this->FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    MontrerCommandes(choisis);
}

template <class Base>
void TFicheListeGEP<Base>::SurTrierColonnes()
{
    const std::string colonne = this->FListe->ColonneDeTri(1);
    // The separator is no sort column: the title mark goes back to the stored column and the rows
    // keep their order.
    if (colonne == FGEP.ColonneSeparateur) {
        AppliquerColonnes();
        return;
    }
    const uint8_t indice = FGEP.Tri.IndiceColonne(colonne);
    if (indice == 0)
        return;
    // Stored before the sort, as Trier is not given the column. A column the kind's table does not
    // know, index 0, has already left the method.
    FGEP.Tri.Colonne() = indice;
    FGEP.Tri.Trier(0, true, true);
    this->FListe->Liste()->viewport()->update();
}

// Makes the match but does not move the row. When the descriptor's function reports no change,
// there is neither a repaint nor a sort request.
template <class Base>
void TFicheListeGEP<Base>::MettreEnCorrespondance(uint32_t ressource)
{
    if (!FGEP.Correspondance(EtablissementGEPCourant(), ressource))
        return;
    // Every GEP cell of the row shows the new match.
    this->FListe->Liste()->viewport()->update();
    // A sort on a GEP column puts the row where its new match goes.
    if (EstColonneGEP(this->FListe->ColonneDeTri(1)))
        FGEP.Tri.EnAttente() = true;
}

template <class Base>
void TFicheListeGEP<Base>::CorrespondreCourant()
{
    if (void* h = cadre::Handle(*FGEP.Table))
        MettreEnCorrespondance(XiNumeroCourant(h));
}

// Second half of a match: the sort runs only if MettreEnCorrespondance asked for it, but the
// repaint and the counters are done in either case.
template <class Base>
void TFicheListeGEP<Base>::TrierSiEnAttente()
{
    if (FGEP.Tri.EnAttente())
        FGEP.Tri.Trier(0, true, true);
    this->FListe->Liste()->viewport()->update();
    SurAfficherInfos();
}

template <class Base>
bool TFicheListeGEP<Base>::CorrespondreSelection()
{
    // Only the low 16 bits of the element are the record number: 0x0002000C gives 12. A result of
    // 0 is treated as no selection.
    const uint32_t ressource = PremierSelectionne() & 0xFFFF;
    void* h = cadre::Handle(*FGEP.Table);
    // The record is made current before the match, and a failed read stops the command. True means
    // the command was run on a record, even if the match changed nothing.
    if (ressource == 0 || h == nullptr || !XiLireArticle(h, ressource))
        return false;
    MettreEnCorrespondance(ressource);
    return true;
}

template <class Base>
void TFicheListeGEP<Base>::BtnCorrespondanceClick()
{
    PublierSelection();
    if (CorrespondreSelection())
        TrierSiEnAttente();
}

// The method bodies are in this source file, so each base must be instantiated here; a kind with
// another base would fail to link without its own line.
template class TFicheListeGEP<TCustomFicheListeClasses>;
template class TFicheListeGEP<TCustomFicheListeGroupes>;
template class TFicheListeGEP<TCustomFicheListeMatieres>;
template class TFicheListeGEP<TCustomFicheListeProfesseurs>;
