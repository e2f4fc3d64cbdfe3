/*
 * Stands in for the printer driver by answering from the test's own fields and logging the calls
 * in Journal. Commencer hands out a document that writes its page events to that same list, so one
 * sequence shows the whole print job in order.
 */
#include "support/ui/ImprimanteFactice.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace vok::test {

namespace imprimante_factice {

// Keeps a reference to the fake, which must therefore outlive the documents it starts.
class DocumentFactice : public TDocumentImprimante {
public:
    explicit DocumentFactice(ImprimanteFactice& pilote) : Pilote(pilote) {}
    QPaintDevice& Peripherique() override { return Feuille; }
    void FinPage() override { Pilote.Journal.push_back("FinPage"); }
    void DebutPage() override { Pilote.Journal.push_back("DebutPage"); }
    void Terminer() override { Pilote.Journal.push_back("Terminer"); }
    void Abandonner() override { Pilote.Journal.push_back("Abandonner"); }

private:
    ImprimanteFactice& Pilote;
    QPicture Feuille;
};

} // namespace imprimante_factice

std::vector<std::string> ImprimanteFactice::Imprimantes()
{
    Journal.push_back("Imprimantes");
    return Noms;
}

std::optional<TReglagesImprimante> ImprimanteFactice::ReglagesParDefaut(const std::string& peripherique)
{
    Journal.push_back("ReglagesParDefaut " + peripherique);
    // The call is logged even when refused. A name must be in Noms and not in Injoignables to get
    // settings.
    if (Injoignables.count(peripherique) || std::find(Noms.begin(), Noms.end(), peripherique) == Noms.end())
        return std::nullopt;
    TReglagesImprimante reglages;
    reglages.Peripherique = peripherique;
    reglages.Champs = ChampsReglages::Orientation | ChampsReglages::Papier | ChampsReglages::Copies |
                      ChampsReglages::Assemblage;
    return reglages;
}

std::optional<TMetriquesImprimante> ImprimanteFactice::Metriques(const std::string& peripherique,
                                                                 const TReglagesImprimante* reglages)
{
    Journal.push_back("Metriques " + peripherique);
    // Noms is not consulted here: a name that is not listed still gets metrics.
    if (Injoignables.count(peripherique))
        return std::nullopt;
    TMetriquesImprimante m = Portrait;
    // The swap is made on a copy, so Portrait stays as the test set it. A page 4800 wide and 6800
    // high becomes 6800 by 4800, and the offsets follow.
    if (reglages != nullptr && reglages->Orientation == 2) {
        std::swap(m.LargeurPage, m.HauteurPage);
        std::swap(m.LargeurPhysique, m.HauteurPhysique);
        std::swap(m.DecalageX, m.DecalageY);
    }
    return m;
}

void ImprimanteFactice::EditerReglages(const std::string& peripherique, TReglagesImprimante& reglages)
{
    Journal.push_back("EditerReglages " + peripherique);
    if (Editer)
        Editer(reglages);
}

std::unique_ptr<TDocumentImprimante> ImprimanteFactice::Commencer(const std::string& peripherique,
                                                                  const TReglagesImprimante*, const std::string& titre)
{
    Journal.push_back("Commencer " + peripherique + " " + titre);
    if (Injoignables.count(peripherique))
        return nullptr;
    return std::make_unique<imprimante_factice::DocumentFactice>(*this);
}

// rfind from position 0 matches only at the start of a line: "Metriques" counts "Metriques
// Direction", and an empty debut counts every line.
size_t ImprimanteFactice::Appels(const std::string& debut) const
{
    return static_cast<size_t>(
        std::count_if(Journal.begin(), Journal.end(), [&](const std::string& l) { return l.rfind(debut, 0) == 0; }));
}

// Pilote is declared before Installation, so it exists when it is installed and is still held here
// when the installation ends.
ImprimantesFactices::ImprimantesFactices()
    : Pilote(std::make_shared<ImprimanteFactice>()), Installation({Pilote})
{
}

} // namespace vok::test
