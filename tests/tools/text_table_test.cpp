/*
 * Compares the table of translated texts with the keys that source files and data files use, in
 * both directions. One set gathers the keys from both sources; a second test checks that each key
 * has a drawable text in every language.
 */
#include "engine/core/data.h"
#include "engine/text/text_layout.h"
#include "shell/localization/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace test {
namespace {

using engine::Data;
using Keys = std::set<std::string>;

void AddKeysOfSource(const std::filesystem::path& file, Keys& keys) {
    // Finds only keys written as a literal straight after the bracket, and reads up to the next
    // quote mark.
    static const std::regex call(R"re(\b(?:Tr|Translate|TextKey)\(\s*"([^"]*)")re");
    std::ifstream stream(file);
    std::string code;
    for (std::string line; std::getline(stream, line);)
        code += line.substr(0, line.find("// "));
    // A file that does not include this header adds no keys, whatever its functions are called.
    if (code.find("localization/tr.h") == std::string::npos)
        return;
    for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match)
        keys.insert((*match)[1]);
}

void AddKeysOfData(Keys& keys) {
    const auto add = [&](const Data& list, std::initializer_list<const char*> fields) {
        for (const Data& entry : list.Items())
            for (const char* field : fields)
                keys.insert(entry[field].Text());
    };
    add(Data::Load("data/catalogue.json")["Color"], {"name"});
    add(Data::Load("data/missiles.json")["skins"], {"name"});
    add(Data::Load("data/services.json")["local"]["adverts"], {"product", "slogan", "smallPrint"});

    const Data cards = Data::Load("data/cards.json");
    add(cards["support"], {"name"});
    const Data projectiles = Data::Load("data/projectiles.json")["types"];
    // These cards carry no name of their own here: each one names a projectile, and that entry's
    // name is the key.
    for (const char* deck : {"ammo", "premium"})
        for (const Data& card : cards[deck].Items())
            keys.insert(projectiles[card["projectile"].Text()]["name"].Text());

    const Data pages = Data::Load("text/pages.json");
    for (const std::string& page : pages.Keys()) {
        keys.insert(pages[page]["title"].Text());
        add(pages[page]["sections"], {"heading", "text"});
    }
}

TEST(TextTable, HoldsExactlyTheKeysThatCodeAndDataUse) {
    // A set, since one key may be used in many places.
    Keys used;
    AddKeysOfData(used);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER))
        if (entry.is_regular_file())
            AddKeysOfSource(entry.path(), used);

    const Data table = Data::Load("text/texts.json");
    for (const std::string& key : used)
        EXPECT_TRUE(table.Has(key)) << "assets/text/texts.csv needs a row for: " << key;
    // The other direction: a row left behind after its last use fails too.
    for (const std::string& key : table.Keys())
        EXPECT_TRUE(used.contains(key)) << "nothing uses the row of assets/text/texts.csv for: " << key;
}

TEST(TextTable, EveryTextIsThereAndCanBeDrawn) {
    const Data table = Data::Load("text/texts.json");
    for (const std::string& key : table.Keys()) {
        const std::vector<std::string> texts = table[key].List(&Data::Text);
        // Stops the test before the list is indexed by language, which needs one text for each.
        ASSERT_EQ(texts.size(), game::languageCount) << key;
        // The key is itself the English text, so changing the wording in one place means changing
        // it in both.
        EXPECT_EQ(texts[static_cast<std::size_t>(game::Language::EN)], key);
        for (std::size_t column = 0; column < texts.size(); ++column)
            EXPECT_TRUE(!texts[column].empty() && engine::HasGlyphs(texts[column]))
                << key << " in " << game::NativeName(static_cast<game::Language>(column));
    }
}

} // namespace
} // namespace test
