#pragma once

// The check of a published site as a browser would meet it: every page of the tree parses with libxml2's HTML
// parser without error; every link, frame, picture and script it names, and every page its lists of options
// open, is a file of the site; its bytes are US-ASCII and its references HTML 4 names or "&#N;".

#include <filesystem>
#include <string>
#include <vector>

namespace vok::test {

// The faults of the site under the root, one line each ("Professeurs/P0000001.html : lien absent x.html").
std::vector<std::string> FautesDuSite(const std::filesystem::path& racine);
// The same for one page.
std::vector<std::string> FautesDeLaPage(const std::filesystem::path& page);

} // namespace vok::test
