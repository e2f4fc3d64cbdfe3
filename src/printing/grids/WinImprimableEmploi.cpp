/*
 * Draws what surrounds the cells of a printed timetable (heading, title, legends, foot) and the
 * availability marks inside them, then mails or reprints the timetables for their recipients. The
 * printable asks its source for titles, labels and the current grid. The foot is handled twice:
 * NombreLignesPied measures the rows and prepares the teaching-team comment, then
 * ImprimerPiedGrille draws them, so both must take the same decisions with the same font. The
 * report enters its mailing through MailerEtImprimer, which sends first and prints afterwards.
 * Each step there changes the shared options, resources or heading through guard objects whose
 * destructors undo the change, even when a print throws.
 */
#include "printing/grids/WinImprimableEmploi.h"

#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Streams.h"
#include "framework/time/MethodesChaine.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DessinImp.h"
#include "printing/MesureTexteQt.h"
#include "printing/grids/CommentaireEquipePedagogique.h"
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "datafile/TableauIndices.h"
#include "framework/services/UtilitairesCouleur.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace imprimable_emploi {

QString QEmp(const std::string& s) { return QString::fromStdString(s); }

// The string is taken by value, so the caller's text keeps its blanks. Most callers want the
// result to tell whether a text is really there: one made of blanks counts as empty.
std::string RogneEmp(std::string s)
{
    TMethodesChaine::SupprimerBlancs(s);
    return s;
}

bool AvecBitEmp(uint16_t infos, uint16_t bit) { return (infos & bit) != 0; }

// The options hold one bit per kind of availability; a kind whose bit is absent is neither drawn
// in the cells nor named in the legend.
bool DisponibiliteMontreeEmp(const TOptionsImprimableGrille& o, TypeDisponibiliteImp genre)
{
    return (o.RenduGrille.Disponibilites & BitImp(genre)) != 0;
}

// Measured with the font the canvas holds at that moment, so the font must be set before the call,
// or the width will not match the text drawn.
int32_t LargeurEmp(QPainter& canevas, const QString& texte) { return canevas.fontMetrics().horizontalAdvance(texte); }

// The heading of a copy, cleared when the copy is done or fails, so that no later print carries a name.
class TEnteteCopie {
public:
    // An empty text is accepted and gives a copy without a heading, since LignesEntetePage adds no
    // line for a blank one.
    TEnteteCopie(TImprimableEmploi& imprimable, const std::string& texte) : i(imprimable)
    {
        i.FixerTexteAttention(texte);
    }
    ~TEnteteCopie() { i.FixerTexteAttention({}); }
    TEnteteCopie(const TEnteteCopie&) = delete;
    TEnteteCopie& operator=(const TEnteteCopie&) = delete;

private:
    // A reference, so the guard must not outlive the printable it clears.
    TImprimableEmploi& i;
};

// The source's resources given for a step and put back after it.
class TRessourcesDeCopie {
public:
    // The copy of the present resources is taken in the initialiser list, before the body replaces
    // them; taken later, it would hold the step's own resources and nothing could be put back.
    TRessourcesDeCopie(TRessourcesGrilles& source, const TTableRessourcesImp& ressources)
        : s(source), avant(source.CopieRessources())
    {
        s.DefinirRessources(ressources);
    }
    ~TRessourcesDeCopie()
    {
        // Null when the source held no resources before the step, in which case there is nothing
        // to put back. MailerEtImprimer returns before any step in that case.
        if (avant)
            s.DefinirRessources(*avant);
    }
    TRessourcesDeCopie(const TRessourcesDeCopie&) = delete;
    TRessourcesDeCopie& operator=(const TRessourcesDeCopie&) = delete;

private:
    TRessourcesGrilles& s;
    std::unique_ptr<TTableRessourcesImp> avant;
};

std::string AttentionEmp() { return TraduireCle("WinImprimableEmploi_RS_AlAttentionDe"); }

// Builds the guardian's name for a heading by inserting the first names between the civility and
// the name, which CiviliteEtNomResponsable gives joined.
std::string NomResponsableCompletEmp(uint32_t responsable)
{
    std::string civilite = CiviliteEtNomResponsable(responsable);
    // The name stays as received here because its length is subtracted below: with 12 characters
    // for civility and name together and 8 for the name, the first 4 are the civility. Removing
    // its blanks first could shift that cut.
    const std::string nom = NomResponsable(responsable), prenoms = RogneEmp(PrenomsResponsable(responsable));
    // "civility first names name": the civility is what precedes the name.
    std::string avant = civilite.size() >= nom.size() ? civilite.substr(0, civilite.size() - nom.size()) : "";
    // Empty when the joined text is shorter than the name; the result then starts with the first
    // names.
    avant = RogneEmp(avant);
    std::string texte = avant;
    // A missing piece is skipped with its separator, so an absent civility or first name leaves no
    // leading or double space.
    for (const std::string& morceau : {prenoms, RogneEmp(nom)})
        if (!morceau.empty())
            texte += (texte.empty() ? "" : " ") + morceau;
    return texte;
}

std::string NomEleveCompletEmp(uint32_t eleve) { return RogneEmp(NomPrenomEleve(eleve)); }

} // namespace imprimable_emploi

using namespace imprimable_emploi;

// ---- the printable ----

TImprimableEmploi::TImprimableEmploi(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableGrille(rapport, std::move(source))
{
    // The options installed here must be of this class or derived from it, as OptionsEmploi casts
    // them back at each call.
    AffecterOptionsGrille(std::make_unique<TOptionsImprimableEmploi>());
}

TImprimableEmploi::~TImprimableEmploi() = default;

TOptionsImprimableEmploi& TImprimableEmploi::OptionsEmploi() const
{
    // A cast to a reference cannot yield null: options of another class make it throw
    // std::bad_cast.
    return dynamic_cast<TOptionsImprimableEmploi&>(*OptionsGrille());
}

// Unchecked, unlike the cast of the options; it rests on the constructor accepting nothing but a
// TRessourcesGrilles as source.
TRessourcesGrilles& TImprimableEmploi::SourceEmploi() const { return static_cast<TRessourcesGrilles&>(Source()); }

uint8_t TImprimableEmploi::GenreSourceEmploi() const { return SourceEmploi().GenreSource; }

// No foot is asked for at block level: the foot of a timetable belongs to each grid and goes
// through NombreLignesPied and ImprimerPiedGrille.
void TImprimableEmploi::HauteurPiedBloc(TBlocImpression&, int32_t& hauteur, int32_t& nombre)
{
    hauteur = 0;
    nombre = 0;
}

// The blanks are removed for the test alone; the line added is the text as it was given.
void TImprimableEmploi::LignesEntetePage(std::vector<std::string>& lignes)
{
    if (!RogneEmp(FTexteAttention).empty())
        lignes.push_back(FTexteAttention);
}

// Draws the title on one row and moves the block past it. Both title methods start with it, and it
// gives back the font and pen it found, so they can save the canvas state after the call.
void TImprimableEmploi::ImprimerLigneTitre(TBlocImpression& bloc)
{
    QPainter& canevas = *bloc.Canevas;
    const TOptionsImprimable& oi = Options();
    const TRenduTitre& rt = oi.RenduTitre;
    const int32_t h = std::max(1, rt.Police.TailleEnPixels(0));
    // The row height must be set before RectLignes is asked for the rectangle and before
    // AvancerLignes, as both work in rows of the current height.
    bloc.HauteurLigne = h + oi.MargesTexte.EnPixels(1) + oi.MargesTexte.EnPixels(3);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    QFont f = TMesureTexteQt::PoliceStylee(ancienne, h, rt.StylePolice);
    f.setFamily(QEmp(rt.Police.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    QString titre;
    // Goes through the title's three forms and stops at the first strictly narrower than the row.
    // For a row of 300 pixels and forms of 420, 310 and 250, the third is kept; if none fits, the
    // third stays too and the drawing below has to shrink it.
    for (int32_t format = 0; format <= 2; ++format) {
        titre = QEmp(Source().Titre(*OptionsGrille(), format));
        if (LargeurEmp(canevas, titre) < r.Largeur())
            break;
    }
    // The minimum size of the title font is passed as the floor of the shrinking, raised to one
    // pixel so that a null size cannot reach the drawing.
    TDessinImp::EcrireTexteAjuste(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                  static_cast<uint8_t>(rt.Alignement), std::max(1, rt.Police.TailleMinEnPixels()),
                                  titre);
    bloc.AvancerLignes(1, false);
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

void TImprimableEmploi::ImprimerTitreSansSousTitre(TBlocImpression& bloc)
{
    ImprimerLigneTitre(bloc);
    // Vertical gaps are made by giving the block a row as high as the margin and advancing over it
    // without drawing.
    bloc.HauteurLigne = Options().RenduTitre.MargeTitre.EnPixels(1);
    bloc.AvancerLignes(1, false);
}

// Adds to the title line a right-aligned subtitle, the main-teacher line, when the source has one
// for the current grid. The closing margin is laid down in both cases.
void TImprimableEmploi::ImprimerTitre(TBlocImpression& bloc)
{
    QPainter& canevas = *bloc.Canevas;
    const TOptionsImprimable& oi = Options();
    const TRenduTitre& rt = oi.RenduTitre;
    ImprimerLigneTitre(bloc);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    TRectImp r;
    // The full form decides whether there is a subtitle at all; the shorter forms are asked for
    // later, once the font needed to measure them is set.
    const std::string sousTitre = RogneEmp(SourceEmploi().LibelleProfesseursPrincipaux(*OptionsGrille(), 0));
    if (!sousTitre.empty()) {
        bloc.HauteurLigne = rt.MargeSousTitre.EnPixels(1);
        bloc.AvancerLignes(1, false);
        const int32_t hc = std::max(1, oi.PoliceCommentaire.TailleEnPixels(0));
        bloc.HauteurLigne = hc + oi.MargesTexte.EnPixels(1) + oi.MargesTexte.EnPixels(3);
        bloc.RectLignes(0, 1, r);
        QFont fc = TMesureTexteQt::PoliceStylee(ancienne, hc, 0);
        fc.setFamily(QEmp(oi.PoliceCommentaire.Nom));
        canevas.setFont(fc);
        QString texte;
        // Same choice as for the title: the first form narrower than the row, else the last one.
        for (int32_t forme = 0; forme <= 2; ++forme) {
            texte = QEmp(RogneEmp(SourceEmploi().LibelleProfesseursPrincipaux(*OptionsGrille(), forme)));
            if (LargeurEmp(canevas, texte) < r.Largeur())
                break;
        }
        // The last form may still be too wide, so a size fitted to the rectangle is applied. A
        // result of zero or less keeps the comment font at its own size.
        const int32_t ajustee = TDessinImp::TailleAjustee(canevas, r.EnQRect(), texte);
        if (ajustee > 0)
            canevas.setFont(TMesureTexteQt::PoliceStylee(fc, ajustee, 0));
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahDroite, texte);
        bloc.AvancerLignes(1, false);
    }
    bloc.HauteurLigne = rt.MargeTitre.EnPixels(1);
    bloc.AvancerLignes(1, false);
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

// Leaves the canvas changed on purpose: the callers save the font and pen before and restore them
// once the whole foot is measured or drawn.
void TImprimableEmploi::PoliceCommentaire(QPainter& canevas) const
{
    const TPoliceImpression& p = Options().PoliceCommentaire;
    QFont f = TMesureTexteQt::PoliceStylee(canevas.font(), std::max(1, p.TailleEnPixels(0)), 0);
    f.setFamily(QEmp(p.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
}

// Lays a coloured box and its label at the left of `w`, then moves that left edge past them so
// that the next item follows. With `mesure` nothing is drawn but the edge moves by the same
// amount, which keeps measuring and drawing in agreement.
void TImprimableEmploi::LegendePriorite(QPainter& canevas, int32_t k, TRectImp& w, const TRectImp& legende,
                                        bool mesure) const
{
    const QString texte = QStringLiteral(" ") + QEmp(TraduireCle("WinImprimableEmploiPriorite")) +
                          (k == 1 ? QStringLiteral(" 1") : QStringLiteral(" 2"));
    // The box is as wide as a comment row is high. From a left edge of 100 with a side of 20 and a
    // label 60 wide, the label starts at 120 and the next item at 180.
    const int32_t cote = Options().HauteurLigneCommentaire(0);
    TRectImp boite = w;
    boite.Droite = boite.Gauche + cote;
    boite.Bas = boite.Haut + std::min(cote, w.Hauteur());
    w.Gauche = boite.Droite;
    // The box before reduction is kept for the test below: the colour is filled in if the full box
    // ends before the right edge of the legend, so that no box is cut or spills over.
    const TRectImp entiere = boite;
    Reduire(boite, 0.7L);
    if (!mesure && entiere.Droite < legende.Droite)
        TDessinImp::Remplir(canevas, boite.EnQRect(), k == 1 ? CouleurPriorite1 : CouleurPriorite2);
    if (!mesure)
        TDessinImp::EcrireTexte(canevas, w.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, texte);
    w.Gauche += LargeurEmp(canevas, texte + QStringLiteral(" "));
}

// Writes the label, then the priorities shown in the grid, and leaves in `rect` the space that
// remains at the right. The callers compare the foot text with that remainder to know whether it
// can share the row.
void TImprimableEmploi::LegendeRemplacement(QPainter& canevas, TRectImp& rect, bool mesure) const
{
    const QString texte = QEmp(TraduireCle("WinImprimableEmploiPlageRemplacement"));
    if (!mesure)
        TDessinImp::EcrireTexte(canevas, rect.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, texte);
    TRectImp w = rect;
    w.Gauche += LargeurEmp(canevas, texte + QStringLiteral(" "));
    const TOptionsImprimableGrille& o = *OptionsGrille();
    // Priority 2 is looked at inside the case of priority 1, and each one needs some space left in
    // the row.
    if (DisponibiliteMontreeEmp(o, impPriorite1) && w.Gauche < rect.Droite) {
        LegendePriorite(canevas, 1, w, rect, mesure);
        if (DisponibiliteMontreeEmp(o, impPriorite2) && w.Gauche < w.Droite)
            LegendePriorite(canevas, 2, w, rect, mesure);
    }
    // Held at the right edge, so a legend wider than the row leaves a width of zero and not a
    // negative one.
    rect.Gauche = std::min(w.Gauche, rect.Droite);
}

// Serves both passes over the foot: without `dessiner` it returns the number of lines the text
// takes, with it the lines are also drawn and the block advanced. The cut depends on the canvas
// font and the column width, so both calls must be made with the comment font set.
int32_t TImprimableEmploi::Section(TBlocImpression& bloc, const std::string& texte, const QString& delimiteur,
                                   bool dessiner) const
{
    // A blank text takes no row and leaves the block where it is, which lets callers add up
    // sections without testing them first.
    if (RogneEmp(texte).empty())
        return 0;
    QPainter& canevas = *bloc.Canevas;
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    QStringList lignes;
    TDessinImp::DecouperEnLignes(canevas, QEmp(texte), &lignes, delimiteur, std::max(1, r.Largeur()));
    // Measuring ends here, before the row height is touched, so the block is unchanged for the
    // caller.
    if (!dessiner)
        return static_cast<int32_t>(lignes.size());
    // The absolute value is used because the size serves as a height; adding the two margins gives
    // the height of each row of the section.
    bloc.HauteurLigne = std::abs(canevas.font().pixelSize()) + Options().MargesTexte.EnPixels(1) +
                        Options().MargesTexte.EnPixels(3);
    for (int32_t k = 0; k < lignes.size(); ++k) {
        bloc.RectLignes(k, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, lignes[k]);
    }
    // Advances after the loop and not inside it, since the rectangles are numbered from the
    // current row.
    bloc.AvancerLignes(static_cast<int32_t>(lignes.size()), false);
    return static_cast<int32_t>(lignes.size());
}

// The bits 2, 4 and 8 each ask for a part of the text. Infos of 34 (32 + 2) therefore gives a
// service text here and the information text in TexteInfos.
std::string TImprimableEmploi::TexteService() const
{
    const uint16_t infos = OptionsEmploi().Infos;
    if ((infos & (2 | 4 | 8)) == 0)
        return {};
    return SourceEmploi().LibelleServiceProfesseur(infos);
}

std::string TImprimableEmploi::TexteInfos() const
{
    if (!AvecBitEmp(OptionsEmploi().Infos, 32))
        return {};
    return SourceEmploi().InfosCourantes();
}

// Two uses under the same bit 64: without lessons, the components of the group whose grid is
// printed; with them, one entry for each group displayed in the grid. Bit 128 adds the head counts
// in both.
std::string TImprimableEmploi::TexteGroupes(TCoursDansGrille* cours) const
{
    const uint16_t infos = OptionsEmploi().Infos;
    if (!AvecBitEmp(infos, 64))
        return {};
    if (cours == nullptr)
        return SourceEmploi().LibelleComposantes(AvecBitEmp(infos, 128) ? 1 : 0);
    // Lessons of another class cannot tell which groups they display, so the section is left
    // empty.
    auto* emploi = dynamic_cast<TCoursDansGrilleEmploi*>(cours);
    if (emploi == nullptr)
        return {};
    std::vector<uint32_t> groupes = emploi->GroupesAffiches(*OptionsGrille());
    // Groups already written, kept so that a group met several times in the grid appears once, at
    // its first place.
    std::vector<uint32_t> vus;
    const uint8_t preference = PreferencesUtilisateur().AffichageNomParties;
    // Turns the parts-naming preference into the form expected by the naming function: 1 gives 3,
    // 2 gives 2, anything else gives 0.
    const int32_t forme = preference == 1 ? 3 : preference == 2 ? 2 : 0;
    std::string texte;
    for (uint32_t g : groupes) {
        if (std::find(vus.begin(), vus.end(), g) != vus.end())
            continue;
        vus.push_back(g);
        const std::string nom = groupes::NomGroupe(g);
        if (nom.empty())
            continue;
        // Components are joined by commas, which leaves the semicolon after each group as the
        // delimiter given to Section for cutting the lines.
        texte += "[" + nom + "]: " + NomsComposantesDuGroupe(g, AvecBitEmp(infos, 128), forme, ",") + ";  ";
    }
    return texte;
}

// Builds and lays out the teaching-team comment, keeps it in FCommentaire for ImprimerCommentaire,
// and returns its number of rows. The count of the foot must therefore run before its drawing, for
// each grid.
int32_t TImprimableEmploi::PreparerCommentaire(TBlocImpression& bloc, int32_t& colonnes)
{
    colonnes = 1;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    // Leaves before the reset, so an earlier comment may remain in the field; ImprimerCommentaire
    // tests the same bit and does not draw it.
    if (!AvecBitEmp(o.Infos, BitsInfosEquipe::Commentaire))
        return 0;
    FCommentaire.reset();
    TRessourcesGrilles& s = SourceEmploi();
    // With this bit the comment is built from the grid's own weeks and rendering options;
    // otherwise from the resource, its kind and the print options alone.
    if (AvecBitEmp(o.Infos, BitsInfosEquipe::CoursDeLaGrille))
        FCommentaire = std::make_unique<TCommentaireEquipePedagogiqueGrille>(s.RessourceCourante(), o.RenduGrille, o,
                                                                             s.DomaineCourant(), s.GenreCourant());
    else
        FCommentaire = std::make_unique<TCommentaireEquipePedagogique>(s.RessourceCourante(), o, s.GenreCourant());
    FCommentaire->Construire();
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    // The layout needs the built content, the width of a row and the canvas font, so it comes
    // last, with the comment font already set by NombreLignesPied.
    FCommentaire->Disposer(*bloc.Canevas, std::max(1, r.Largeur()));
    colonnes = std::max(1, FCommentaire->NombreColonnes);
    return FCommentaire->NombreRangees;
}

// Draws the comment prepared for this grid, row by row across the columns. It draws nothing if the
// option is off, if nothing was prepared or if the comment has no line.
void TImprimableEmploi::ImprimerCommentaire(TBlocImpression& bloc)
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    if (!AvecBitEmp(o.Infos, BitsInfosEquipe::Commentaire) || FCommentaire == nullptr || FCommentaire->NombreLignes() == 0)
        return;
    QPainter& canevas = *bloc.Canevas;
    const QFont ancienne = canevas.font();
    const int32_t h = std::max(1, Options().PoliceCommentaire.TailleEnPixels(0));
    QFont normale = TMesureTexteQt::PoliceStylee(ancienne, h, 0);
    normale.setFamily(QEmp(Options().Police.Nom));
    // Bold for the subject; teacher and hours use the normal font. Both have the same height, so
    // they sit on one row.
    const QFont grasse = TMesureTexteQt::PoliceStylee(normale, h, StylePoliceImp::Gras);
    bloc.HauteurLigne = h + Options().MargesTexte.EnPixels(1) + Options().MargesTexte.EnPixels(3);
    const int32_t colonnes = std::max(1, FCommentaire->NombreColonnes);
    const int32_t rangees = std::max(1, FCommentaire->NombreRangees);
    // Writes one piece and moves the left edge past it, so that subject, teacher and hours follow
    // each other in the cell. The width is taken with the font just set, and the edge stops at the
    // right side of the cell.
    auto ecrire = [&](TRectImp& r, const std::string& texte, const QFont& police) {
        canevas.setFont(police);
        const QString t = QEmp(texte);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, t);
        r.Gauche = std::min(r.Droite, r.Gauche + LargeurEmp(canevas, t));
    };
    for (int32_t i = 1; i <= FCommentaire->NombreLignes(); ++i) {
        const int32_t rangee = (i - 1) / colonnes, colonne = (i - 1) % colonnes + 1;
        // Nothing is drawn beyond the rows announced by PreparerCommentaire, which are those
        // counted for the foot.
        if (rangee >= rangees)
            break;
        TRectImp r;
        bloc.RectCellule(rangee, colonne, r);
        if (AvecBitEmp(o.Infos, BitsInfosEquipe::Matieres))
            ecrire(r, FCommentaire->TexteMatiere(i), grasse);
        ecrire(r, FCommentaire->TexteProfesseur(i), normale);
        if (AvecBitEmp(o.Infos, BitsInfosEquipe::Heures))
            ecrire(r, FCommentaire->TexteHeures(i), normale);
    }
    canevas.setFont(ancienne);
    // Advances by the announced rows and not by those filled, so that the position after the
    // comment agrees with the count.
    bloc.AvancerLignes(rangees, false);
}

// Counts the rows of the foot without drawing, case by case as ImprimerPiedGrille draws them; a
// change in one must be made in the other, or the foot overlaps or leaves a hole. The opening gap
// is not part of this count. `colonnes` stays at 1 unless the comment asks for more.
int32_t TImprimableEmploi::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes)
{
    colonnes = 1;
    QPainter& canevas = *bloc.Canevas;
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool pied = !o.PiedGrilles.empty();
    int32_t n = 0;
    switch (GenreSourceEmploi()) {
    case ProfesseurImp: {
        // Legend and foot text share a single row at first, so having both still counts as one.
        n = o.LegendePriorite || pied ? 1 : 0;
        if (o.LegendePriorite && pied) {
            // The row is measured with the height it will have when drawn, then the block gets its
            // own height back.
            const int32_t hauteur = bloc.HauteurLigne;
            bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
            TRectImp r;
            bloc.RectCellule(0, 1, r);
            bloc.HauteurLigne = hauteur;
            // In measuring mode `r` is reduced to what the legend leaves. If a row of 500 pixels
            // keeps 180 and the foot text needs 200, a second row is counted; a text of 150 stays
            // on the first.
            LegendeRemplacement(canevas, r, true);
            if (LargeurEmp(canevas, QEmp(o.PiedGrilles)) > r.Largeur())
                ++n;
        }
        n += Section(bloc, TexteService(), QStringLiteral(";"), false) +
             Section(bloc, TexteInfos(), QStringLiteral(" "), false) +
             Section(bloc, TexteGroupes(&cours), QStringLiteral(";"), false);
        break;
    }
    case GroupeImp:
        n = Section(bloc, TexteGroupes(nullptr), QStringLiteral(";"), false) + (pied ? 1 : 0);
        break;
    case ClasseImp:
    case EleveImp:
        // The call also sets `colonnes` and stores the comment that will be drawn.
        n = PreparerCommentaire(bloc, colonnes) + Section(bloc, TexteInfos(), QStringLiteral(" "), false) +
            (pied ? 1 : 0);
        break;
    default:
        n = pied ? 1 : 0;
        break;
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
    return n;
}

// Draws the foot counted by NombreLignesPied. The place of the right-aligned foot text is computed
// before the block advances, its row is skipped in each case that draws under it, and the text
// itself is written last.
void TImprimableEmploi::ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours)
{
    QPainter& canevas = *bloc.Canevas;
    // The gap between the grid and its foot is at least one pixel high, even with no margin set.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
    TRectImp r1, rp;
    bloc.RectCellule(0, 1, r1);
    // The foot text goes in the last column of the first row; a block without columns counts as
    // having one.
    const int32_t derniere = std::max(1, bloc.Colonnes != nullptr ? bloc.Colonnes->NombreColonnes() : 1);
    bloc.RectCellule(0, derniere, rp);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool pied = !o.PiedGrilles.empty();
    switch (GenreSourceEmploi()) {
    case ProfesseurImp:
        if (o.LegendePriorite) {
            // Drawing reduces `r1` to the space left after the legend, which gives the test below
            // the same width as in the count.
            LegendeRemplacement(canevas, r1, false);
            if (pied && LargeurEmp(canevas, QEmp(o.PiedGrilles)) > r1.Largeur()) {
                // Row 1 is relative to the current row, so the rectangle must be taken before
                // advancing. The text then moves to the second row, in the first column.
                bloc.RectCellule(1, 1, rp);
                bloc.AvancerLignes(1, false);
            }
            bloc.AvancerLignes(1, false);
        } else if (pied)
            bloc.AvancerLignes(1, false);
        Section(bloc, TexteService(), QStringLiteral(";"), true);
        Section(bloc, TexteInfos(), QStringLiteral(" "), true);
        Section(bloc, TexteGroupes(&cours), QStringLiteral(";"), true);
        break;
    case GroupeImp:
        // Skips the row kept for the foot text, so that the sections start below it.
        if (pied)
            bloc.AvancerLignes(1, false);
        Section(bloc, TexteGroupes(nullptr), QStringLiteral(";"), true);
        break;
    case ClasseImp:
    case EleveImp:
        if (pied)
            bloc.AvancerLignes(1, false);
        Section(bloc, TexteInfos(), QStringLiteral(" "), true);
        ImprimerCommentaire(bloc);
        break;
    default:
        break;
    }
    // `rp` still designates the reserved row although the block has moved on.
    if (pied) {
        PoliceCommentaire(canevas);
        TDessinImp::EcrireTexte(canevas, rp.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahDroite, QEmp(o.PiedGrilles));
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

// Half 1 is the left or upper part and half 2 the other one; any other value gives the whole cell.
// When the hours run along the lines the halves lie side by side, otherwise one above the other.
void TImprimableEmploi::DemiCellule(bool horairesEnLignes, int32_t moitie, TRectImp& rect, const TRectImp& cellule)
{
    rect = cellule;
    if (horairesEnLignes) {
        // The integer division takes away slightly less than half of an odd size: for 15, each
        // half loses 7, so the two overlap by a pixel instead of leaving a gap between them.
        if (moitie == 1)
            rect.Droite -= cellule.Largeur() / 2;
        else if (moitie == 2)
            rect.Gauche += cellule.Largeur() / 2;
    } else {
        if (moitie == 1)
            rect.Bas -= cellule.Hauteur() / 2;
        else if (moitie == 2)
            rect.Haut += cellule.Hauteur() / 2;
    }
}

// Repeats a small grey sign along half a cell, spaced evenly. It takes the whole cell and halves
// it itself, so a caller must not pass a half already cut.
void TImprimableEmploi::MarquerDisponibilite(QPainter& canevas, const TRectImp& cellule, bool horairesEnLignes,
                                             int32_t moitie, int32_t genre) const
{
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    QFont f = TMesureTexteQt::PoliceStylee(ancienne, std::max(1, std::abs(ancienne.pixelSize())), 0);
    f.setFamily(QEmp(Options().Police.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(128, 128, 128));
    // The sign follows `genre`: 0 for an unavailability, 1 for a wish, 2 for a flexible
    // unavailability, as DessinerDisponibilites passes them; another value shows a question mark.
    const QString marque = genre == 0   ? QStringLiteral("-")
                           : genre == 1 ? QStringLiteral("+")
                           : genre == 2 ? QStringLiteral("*")
                                        : QStringLiteral("?");
    TRectImp r;
    DemiCellule(horairesEnLignes, moitie, r, cellule);
    // A capital letter serves as the gauge of the largest size that fits, and the sign is no
    // larger than the current font.
    const int32_t ajustee = TDessinImp::TailleAjustee(canevas, r.EnQRect(), QStringLiteral("X"));
    const int32_t hauteur = std::max(1, std::min(std::abs(f.pixelSize()), ajustee));
    canevas.setFont(TMesureTexteQt::PoliceStylee(f, hauteur, 0));
    const int32_t longueur = horairesEnLignes ? r.Largeur() : r.Hauteur();
    // The least spacing between signs: twice their height along a row, one and a half times in a
    // column.
    const auto d = static_cast<int32_t>(std::nearbyint(hauteur * (horairesEnLignes ? 2.0 : 1.5)));
    // The number of signs is fixed first and the length shared between them. With a height of 10
    // and a row of 75, the spacing of 20 allows 3 signs, placed every 25. A length below the
    // spacing gives 0, raised to 1 below: one centred sign.
    const int32_t n = d > 0 ? longueur / d : 0;
    const int32_t pas = static_cast<int32_t>(static_cast<double>(longueur) / std::max(n, 1));
    // A null step would keep the loop below from ending; it occurs when the cell has no length,
    // and nothing is drawn then.
    if (pas > 0) {
        for (int32_t debut = 0; debut + pas <= longueur; debut += pas) {
            TRectImp b = r;
            if (horairesEnLignes) {
                b.Gauche = r.Gauche + debut;
                b.Droite = b.Gauche + pas;
            } else {
                b.Haut = r.Haut + debut;
                b.Bas = b.Haut + pas;
            }
            TDessinImp::EcrireTexte(canevas, b.EnQRect(), QString(), false, TDessinImp::avCentre, TDessinImp::ahCentre,
                                    marque);
        }
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

// Works in two passes chosen by the caller: the first colours and marks the cells half by half,
// the second covers the non-working places of each slice with a hatched band.
void TImprimableEmploi::DessinerDisponibilites(bool horairesEnLignes, bool premierePasse,
                                               TMatriceDisponibilites* matrice, TBlocImpression& bloc)
{
    if (matrice == nullptr || bloc.Canevas == nullptr)
        return;
    QPainter& canevas = *bloc.Canevas;
    const TOptionsImprimableGrille& o = *OptionsGrille();
    // Slices are columns when the hours run along the lines, and rows otherwise. RectCellule
    // counts rows from 0 and columns from 1, hence the added one on a different index in each
    // branch.
    auto cellule = [&](uint32_t tranche, uint32_t place) {
        TRectImp r;
        if (horairesEnLignes)
            bloc.RectCellule(static_cast<int32_t>(place), static_cast<int32_t>(tranche) + 1, r);
        else
            bloc.RectCellule(static_cast<int32_t>(tranche), static_cast<int32_t>(place) + 1, r);
        return r;
    };
    for (uint32_t t = 0; t < matrice->NombreTranches; ++t) {
        if (premierePasse) {
            for (uint32_t c = 0; c < matrice->NombreLignes; ++c) {
                // A cell of another class has no halves to read and is passed over.
                const auto* a = dynamic_cast<const TDisponibilitesImpVOK*>(&matrice->Cellule(t, c));
                if (a == nullptr)
                    continue;
                const TRectImp r = cellule(t, c);
                // Week A, then week B. What holds for the whole place is present on both halves,
                // so drawing the two covers it.
                for (uint32_t moitie = 1; moitie <= 2; ++moitie) {
                    TRectImp demi;
                    DemiCellule(horairesEnLignes, static_cast<int32_t>(moitie), demi, r);
                    // One colour a half: priority 1 hides priority 2. A kind that is not shown
                    // gives way to the next one.
                    if (DisponibiliteMontreeEmp(o, impPriorite1) && a->EstPresent(impPriorite1, moitie))
                        TDessinImp::Remplir(canevas, demi.EnQRect(), CouleurPriorite1);
                    else if (DisponibiliteMontreeEmp(o, impPriorite2) && a->EstPresent(impPriorite2, moitie))
                        TDessinImp::Remplir(canevas, demi.EnQRect(), CouleurPriorite2);
                    // One sign a half, over the colour: the firm unavailability first, then the
                    // flexible one, then the wish.
                    if (DisponibiliteMontreeEmp(o, impIndisponibilite) && a->EstPresent(impIndisponibilite, moitie))
                        MarquerDisponibilite(canevas, r, horairesEnLignes, static_cast<int32_t>(moitie), 0);
                    else if (DisponibiliteMontreeEmp(o, impIndisponibiliteSouple) &&
                             a->EstPresent(impIndisponibiliteSouple, moitie))
                        MarquerDisponibilite(canevas, r, horairesEnLignes, static_cast<int32_t>(moitie), 2);
                    else if (DisponibiliteMontreeEmp(o, impVoeu) && a->EstPresent(impVoeu, moitie))
                        MarquerDisponibilite(canevas, r, horairesEnLignes, static_cast<int32_t>(moitie), 1);
                }
            }
        } else if (DisponibiliteMontreeEmp(o, impDJnonTravaillees)) {
            int32_t bas = -1, haut = -1;
            for (uint32_t c = 0; c < matrice->NombreLignes; ++c) {
                const auto* a = dynamic_cast<const TDisponibilitesImpVOK*>(&matrice->Cellule(t, c));
                if (a != nullptr && a->EstPresent(impDJnonTravaillees, 0)) {
                    if (bas < 0)
                        bas = static_cast<int32_t>(c);
                    haut = static_cast<int32_t>(c);
                }
            }
            if (bas < 0)
                continue;
            TRectImp bande = cellule(t, static_cast<uint32_t>(bas));
            const TRectImp fin = cellule(t, static_cast<uint32_t>(haut));
            // Extending both edges to the larger value serves both orientations: one of the two is
            // already equal, the other reaches the last cell.
            bande.Droite = std::max(bande.Droite, fin.Droite);
            bande.Bas = std::max(bande.Bas, fin.Bas);
            // White first, so that what was drawn in these cells does not show between the
            // hatches.
            TDessinImp::Remplir(canevas, bande.EnQRect(), CouleurRGB(255, 255, 255));
            TDessinImp::Hachurer(canevas, bande.EnQRect(), 0, 1, 0,
                                 std::max(1, ConvertisseurImp().CentimetresEnPixelsX(0.4L)));
            const QPen stylo = canevas.pen();
            canevas.setPen(QColor(Qt::black));
            TDessinImp::DessinerCadre(canevas, bande.EnQRect(), TDessinImp::CoteTous);
            canevas.setPen(stylo);
        }
    }
}

// ---- the report ----

CrochetsCourrierEmplois& CrochetsDeCourrierEmplois()
{
    // One instance shared by the program, created at the first call. Its hooks are empty until
    // something fills them, so callers test them before use.
    static CrochetsCourrierEmplois c;
    return c;
}

// Outside consultation mode the mailing is open; within it, the rights in force decide.
bool CourrierEmploisPermis()
{
    if (!cadre::ModeConsultation())
        return true;
    const auto& droits = CrochetsDeCourrierEmplois().DroitsEnVigueur;
    // No rights known: no right.
    return droits && droits().AccesCourrierSMS;
}

TRapportEmploi::TRapportEmploi(std::unique_ptr<TRessourcesGrilles> source, uint32_t periode,
                               const TypeDomaineHebdomadaire& semaines)
{
    Initialiser(std::move(source), periode, semaines);
}

// The printable holds a reference to this report, so it is destroyed first, while the report is
// still whole.
TRapportEmploi::~TRapportEmploi() { FImprimable.reset(); }

// The weeks and period go into options that the printable creates in its constructor, so they can
// be set only after it exists. The source passes to the printable, which owns it.
void TRapportEmploi::Initialiser(std::unique_ptr<TRessourcesGrilles> source, uint32_t periode,
                                 const TypeDomaineHebdomadaire& semaines)
{
    FImprimable = CreerImprimable(std::move(source));
    FImprimable->OptionsEmploi().Semaines = semaines;
    FImprimable->OptionsEmploi().Periode = periode;
}

std::unique_ptr<TImprimableEmploi> TRapportEmploi::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source)
{
    return std::make_unique<TImprimableEmploi>(*this, std::move(source));
}

TImprimableEmploi& TRapportEmploi::ImprimableEmploi() const { return *FImprimable; }

// Gives the weeks through the parameter and returns the options themselves, not a copy: what the
// caller changes there applies to the next print.
TOptionsImprimableEmploi& TRapportEmploi::LireSemaines(TypeDomaineHebdomadaire& semaines) const
{
    semaines = FImprimable->OptionsEmploi().Semaines;
    return FImprimable->OptionsEmploi();
}

TOptionsImprimableEmploi& TRapportEmploi::FixerSemaines(const TypeDomaineHebdomadaire& semaines)
{
    FImprimable->OptionsEmploi().Semaines = semaines;
    return FImprimable->OptionsEmploi();
}

uint8_t TRapportEmploi::Genre() const { return FImprimable->SourceEmploi().GenreSource; }

void TRapportEmploi::Disposition(int32_t n, int32_t orientation, int32_t& colonnes, int32_t& lignes) const
{
    // The conversion sends a negative number to the base class along with those above 6, in one
    // test.
    if (static_cast<uint32_t>(n) > 6) {
        TRapport::Disposition(n, orientation, colonnes, lignes);
        return;
    }
    const TOptionsImprimableEmploi& o = FImprimable->OptionsEmploi();
    // True when the grids are laid out fewer across than down; equal numbers count as false. It
    // decides whether the longer side of the layout is vertical: 3 grids make 1 column of 3 rows,
    // or 3 columns of 1 row.
    const bool v = o.NombreGrilleX < o.NombreGrilleY;
    switch (n) {
    case 2:
        colonnes = v ? 1 : 2;
        lignes = v ? 2 : 1;
        break;
    case 3:
        colonnes = v ? 1 : 3;
        lignes = v ? 3 : 1;
        break;
    case 4:
        colonnes = lignes = 2;
        break;
    // Five grids use the layout of six, with one place left empty.
    case 5:
    case 6:
        colonnes = v ? 2 : 3;
        lignes = v ? 3 : 2;
        break;
    // Reached by 0 and 1: a single place.
    default:
        colonnes = lignes = 1;
        break;
    }
}

// Spreads the family of the main font to the title, comments, page foot and hours, and derives the
// sizes of the hours from its own. To be run again after a change of the main font.
void TRapportEmploi::AjusterPolices()
{
    TOptionsImprimable& oi = FImprimable->Options();
    TOptionsImprimableGrille& og = *FImprimable->OptionsGrille();
    const TPoliceImpression& p = oi.Police;
    oi.RenduTitre.Police.Nom = p.Nom;
    oi.PoliceCommentaire.Nom = p.Nom;
    Options().PolicePied.Nom = p.Nom;
    og.PoliceHoraires.Nom = p.Nom;
    // The minimum follows the main font up to 4 and stays there: 3 gives 3, 6 gives 4.
    og.PoliceHoraires.TailleMin = p.TailleMin < 5 ? p.TailleMin : 4;
    // From 10 upwards the hours are one size below the main font (12 gives 11); under 10 they
    // follow it up to 8 (9 gives 8, 7 gives 7).
    og.PoliceHoraires.TailleSouhaitee = p.TailleSouhaitee >= 10 ? p.TailleSouhaitee - 1 : std::min(p.TailleSouhaitee, 8);
}

// The address of the resource itself, without its blanks. Classes, parts and other kinds have
// none, and the empty result is what the filters read as "to be printed".
std::string TRapportEmploi::AdresseRessource(uint32_t ressource, uint8_t genre)
{
    switch (genre) {
    case ProfesseurImp:
        return RogneEmp(EMailProfesseur(ressource));
    case EleveImp:
        return RogneEmp(EmailEleve(ressource));
    case ParticipantConseilImp:
        // Council participants are guardians of students.
        return RogneEmp(EMailResponsable(ressource));
    default:
        return {};
    }
}

// Reduces the list in place to those to mail (`pourCourrier`, with an address) or to print
// (without one). For printing, mode 2 keeps everyone, mode 0 no one, and the test on addresses
// serves the rest.
void TRapportEmploi::FiltrerDestinataires(uint8_t genre, uint8_t destinataires, uint8_t mode,
                                          TTableRessourcesImp& ressources, bool pourCourrier)
{
    if (!pourCourrier) {
        if (mode == 2)
            return;
        if (mode == 0) {
            ressources.Vider();
            return;
        }
    }
    // For a class or part the recipients are its members, and with bit 2 they are guardians: the
    // address of the resource does not decide, so the list is left as it is.
    if ((destinataires & (8 | 2)) != 0 || genre == ClasseImp || genre == PartieImp)
        return;
    TTableRessourcesImp gardees;
    for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
        const uint8_t g = ressources.Genre(i);
        // Kinds without an address of their own are dropped, in both directions.
        if (g != ProfesseurImp && g != EleveImp && g != ParticipantConseilImp)
            continue;
        const bool adresse = !AdresseRessource(ressources.Ressource(i), g).empty();
        // One comparison for both uses: with an address it is kept for mailing, without one for
        // printing. The order of the list is preserved.
        if (adresse == pourCourrier)
            gardees.Ajouter(ressources.Ressource(i), g);
    }
    ressources = gardees;
}

// Reduces the handling of the cross-references to the value given to the mailer at its creation: 1
// under the block or after the page, 2 gathered at the end, 0 otherwise.
uint8_t TRapportEmploi::ModeLegende() const
{
    switch (FImprimable->Options().GestionRenvois) {
    case impRenvoisSousBloc:
    case impRenvoisApresPage:
        return 1;
    case impRenvoisCumulesALaFin:
        return 2;
    default:
        return 0;
    }
}

// The saved values are read through `o` and `r`, so these two references must be declared before
// them in the class, members being initialised in declaration order. The body then overwrites the
// options.
TForcageUneGrille::TForcageUneGrille(TImprimableEmploi& imprimable, TOptionsRapport& rapport, bool optimiser)
    : o(imprimable.OptionsEmploi()), r(rapport), saut(o.AutoriserSautPageAnticipe),
      repetition(o.AutoriserRepetitionGrilles), optimisation(o.OptimiserNbGrillesParPage),
      nombre(o.NbGrillesMaxParPage), massicotage(r.NbRepetitionsPourMassicotage)
{
    // Together these settings give each page a single grid, without repetition, so that a page can
    // go to one recipient.
    o.AutoriserSautPageAnticipe = true;
    o.AutoriserRepetitionGrilles = false;
    o.OptimiserNbGrillesParPage = optimiser;
    o.NbGrillesMaxParPage = 1;
    r.NbRepetitionsPourMassicotage = 1;
}

// Runs also when a print throws, so the user's layout is not left at one grid a page.
TForcageUneGrille::~TForcageUneGrille()
{
    o.AutoriserSautPageAnticipe = saut;
    o.AutoriserRepetitionGrilles = repetition;
    o.OptimiserNbGrillesParPage = optimisation;
    o.NbGrillesMaxParPage = nombre;
    r.NbRepetitionsPourMassicotage = massicotage;
}

// Mails the resources that have an address, and returns the number sent with the failures. `Dit`
// stays false when there was no one to write to or no mailer, which tells MailerEtImprimer that no
// outcome was announced.
TRapportEmploi::TBilanCourrier TRapportEmploi::EnvoyerEmails(const TTableRessourcesImp& ressources,
                                                             const TOptionsEmailEmploi& options)
{
    TBilanCourrier bilan;
    TTableRessourcesImp copie = ressources;
    FiltrerDestinataires(Genre(), options.Destinataires, options.Mode, copie, true);
    if (copie.Nombre() == 0)
        return bilan;
    const auto& creer = CrochetsDeCourrierEmplois().CreerMessagerie;
    // An empty hook or a refused creation both end as a null mailer, and nothing has been changed
    // yet at that point.
    std::unique_ptr<IMessagerieEmplois> messagerie = creer ? creer(Genre(), options, ModeLegende()) : nullptr;
    if (messagerie == nullptr)
        return bilan;
    TForcageUneGrille forcage(*FImprimable, Options());
    // Sets the cross-references as delegated while the images are made. The end of the scope sets
    // the flag to false, whatever it was before.
    struct TDelegues {
        explicit TDelegues(TOptionsImprimable& o) : options(o) { options.RenvoisSontDelegues = true; }
        ~TDelegues() { options.RenvoisSontDelegues = false; }
        TOptionsImprimable& options;
    } delegues(FImprimable->Options());
    // Declared last, so undone first: the resources are put back, then the flag, then the layout.
    TRessourcesDeCopie definies(FImprimable->SourceEmploi(), copie);
    // One grid a page, each handed to the mailer as it is drawn; the last call composes and sends.
    GenererImages([&](TRapport& rapport, int32_t page, TStream*& courrier, TStream*& imprimable) {
        messagerie->RecevoirGrille(rapport, page, courrier, imprimable);
    });
    // Called once every page has been received, and still inside the guards. It fills the failures
    // and returns the number sent.
    bilan.Envoyes = static_cast<int32_t>(messagerie->Terminer(bilan.Echecs));
    bilan.Dit = true;
    return bilan;
}

// Prints one resource for one recipient. Without `avecEntete` the heading is empty, but the guard
// is still there and leaves it cleared.
void TRapportEmploi::ImprimerCopie(uint32_t ressource, uint8_t genre, const std::string& entete, bool avecEntete)
{
    TTableRessourcesImp une;
    une.Ajouter(ressource, genre);
    TRessourcesDeCopie definies(FImprimable->SourceEmploi(), une);
    TEnteteCopie garde(*FImprimable, avecEntete ? entete : std::string());
    Imprimer();
}

// Prints the resources in one run, without a heading, as each timetable belongs to its own
// recipient. In mode 1 the list goes through the filter first; in another mode it is printed as
// given.
void TRapportEmploi::ImprimerSansAdresse(const TTableRessourcesImp& ressources, const TOptionsEmailEmploi& options)
{
    TTableRessourcesImp copie = ressources;
    if (options.Mode == 1)
        FiltrerDestinataires(Genre(), options.Destinataires, options.Mode, copie, false);
    if (copie.Nombre() == 0)
        return;
    TRessourcesDeCopie definies(FImprimable->SourceEmploi(), copie);
    TEnteteCopie garde(*FImprimable, {});
    Imprimer();
}

// Prints the copies for those the mail does not reach, or for everyone in mode 2. In
// `Destinataires`, bit 1 stands for the students, 2 for the guardians and 4 for the teachers.
// MailerEtImprimer does not call it in mode 0.
void TRapportEmploi::ImprimerPourDestinataires(const TTableRessourcesImp& ressources,
                                               const TOptionsEmailEmploi& options)
{
    const uint8_t genre = Genre();
    const auto besoin = [&](const std::string& adresse) { return options.Mode == 2 || RogneEmp(adresse).empty(); };
    const std::string attention = AttentionEmp() + " ";
    switch (genre) {
    case ClasseImp:
    case PartieImp: {
        // Leaves before touching the layout when none of the three kinds of recipients is asked
        // for.
        if ((options.Destinataires & (1 | 2 | 4)) == 0)
            return;
        TForcageUneGrille forcage(*FImprimable, Options());
        for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
            const uint32_t r = ressources.Ressource(i);
            const uint8_t g = ressources.Genre(i);
            // May be null: the student and guardian copies are then skipped, while the teachers
            // are still served. Its elements count from 1.
            std::unique_ptr<TTableauIndices> eleves =
                TMembresClassesEtParties::ElevesDeRessource(r, g == PartieImp ? 3 : 2);
            if ((options.Destinataires & 1) != 0 && eleves)
                for (int32_t e = 1; e <= eleves->NombreElements; ++e) {
                    const uint32_t eleve = eleves->Element(e);
                    if (besoin(EmailEleve(eleve)))
                        ImprimerCopie(r, g, attention + NomEleveCompletEmp(eleve), options.TexteImpression);
                }
            if ((options.Destinataires & 2) != 0 && eleves)
                for (int32_t e = 1; e <= eleves->NombreElements; ++e) {
                    const uint32_t eleve = eleves->Element(e);
                    const uint32_t r1 = Responsable1Eleve(eleve), r2 = Responsable2Eleve(eleve);
                    // A guardian who is both gets one copy.
                    for (uint32_t resp : {r1, r2 != r1 ? r2 : 0u}) {
                        // Zero means no guardian, or the second one when it equals the first.
                        if (resp == 0 || !besoin(EMailResponsable(resp)))
                            continue;
                        // The grid is that of the class, so the heading names the student too. A
                        // guardian of two students of the class gets two copies here, one for
                        // each.
                        ImprimerCopie(r, g,
                                      attention + NomResponsableCompletEmp(resp) + " " +
                                          TraduireCle("WinImprimableEmploi_RS_ResponsableDe") + " " +
                                          NomEleveCompletEmp(eleve),
                                      options.TexteImpression);
                    }
                }
            uint32_t index = 0;
            // The teams are optional and looked up by resource and kind; a class without an entry
            // gets no teacher copy.
            if ((options.Destinataires & 4) != 0 && options.EquipesPedagogiques != nullptr &&
                options.EquipesPedagogiques->Chercher(r, g, index)) {
                const auto* profs = dynamic_cast<const TTableRessourcesImp*>(options.EquipesPedagogiques->Objet(index));
                // The null test stands in the loop condition because the object found may be of
                // another class.
                for (uint32_t p = 0; profs != nullptr && p < profs->Nombre(); ++p) {
                    const uint32_t prof = profs->Ressource(p);
                    if (besoin(EMailProfesseur(prof)))
                        ImprimerCopie(r, g, attention + NomCompletProfesseur(prof, 5), options.TexteImpression);
                }
            }
        }
        break;
    }
    case EleveImp:
        if ((options.Destinataires & 1) != 0)
            ImprimerSansAdresse(ressources, options);
        if ((options.Destinataires & 2) != 0) {
            // The students of each guardian, a guardian met again collecting them.
            std::map<uint32_t, TTableRessourcesImp> parResponsable;
            // Grouping comes before any printing, so that a guardian of several students receives
            // their timetables in one run under one heading.
            for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
                const uint32_t eleve = ressources.Ressource(i);
                const uint32_t r1 = Responsable1Eleve(eleve), r2 = Responsable2Eleve(eleve);
                for (uint32_t resp : {r1, r2 != r1 ? r2 : 0u}) {
                    if (resp == 0)
                        continue;
                    uint32_t deja = 0;
                    TTableRessourcesImp& siens = parResponsable[resp];
                    // A student listed twice is kept once for the guardian.
                    if (!siens.Chercher(eleve, EleveImp, deja))
                        siens.Ajouter(eleve, EleveImp);
                }
            }
            TForcageUneGrille forcage(*FImprimable, Options());
            // The map orders the copies by guardian number, not by the order of the students.
            for (const auto& [resp, eleves] : parResponsable) {
                // In mode 1 a guardian with an address is left to the mail.
                if (options.Mode == 1 && !RogneEmp(EMailResponsable(resp)).empty())
                    continue;
                TRessourcesDeCopie definies(FImprimable->SourceEmploi(), eleves);
                TEnteteCopie garde(*FImprimable, attention + NomResponsableCompletEmp(resp));
                Imprimer();
            }
        }
        break;
    case ParticipantConseilImp:
        ImprimerSansAdresse(ressources, options);
        break;
    case ProfesseurImp:
        if ((options.Destinataires & 4) != 0)
            ImprimerSansAdresse(ressources, options);
        break;
    default:
        break;
    }
}

// Entry point of the mailing. False means the right is missing; having nothing to send still
// returns true.
bool TRapportEmploi::MailerEtImprimer(const TOptionsEmailEmploi& options, std::vector<std::string>* echecs)
{
    if (!CourrierEmploisPermis()) {
        AfficherMessage(true, TraduireCle("WinImprimableEmploi_RS_CourrierInterdit"), "", true, 0, 8, 0);
        return false;
    }
    // A separate copy, because sending and printing replace the source's resources while they run.
    std::unique_ptr<TTableRessourcesImp> ressources = FImprimable->SourceEmploi().CopieRessources();
    if (!ressources || ressources->Nombre() == 0)
        return true;
    // The mail goes first, but its result does not steer the printing: a failed message adds no
    // printed copy, as the copies depend on the mode and the addresses.
    const TBilanCourrier bilan = EnvoyerEmails(*ressources, options);
    if (options.Mode != 0)
        ImprimerPourDestinataires(*ressources, options);
    // Handed over before the return below, so the caller gets the failures even when the mailer
    // has announced them.
    if (echecs != nullptr)
        *echecs = bilan.Echecs;
    // The mailer told its outcome itself.
    if (bilan.Dit)
        return true;
    if (!bilan.Echecs.empty()) {
        std::string liste;
        for (const std::string& e : bilan.Echecs)
            liste += "\n" + e;
        AfficherMessage(true,
                        TraduireCle(bilan.Envoyes == 0 ? "WinImprimableEmploi_RS_AucunCourrier"
                                                       : "WinImprimableEmploi_RS_CourriersEnEchec") +
                            "\n" + TraduireCle("WinImprimableEmploi_RS_DestinatairesEnEchec") + liste,
                        "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    } else if (bilan.Envoyes == 0)
        AfficherMessage(true, TraduireCle("WinImprimableEmploi_RS_AucunCourrier"), "", true, 0, 8, 0);
    return true;
}

