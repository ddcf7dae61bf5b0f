// Imports the translators' table, assets/text/texts.csv, into the assets/text/texts.json that the game reads.

#include <csv.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Column 0 is the key; the four after it are the translators' own.
constexpr std::size_t firstLanguageColumn = 5;
constexpr std::size_t languageCount = 23;
// 5 + 23 = 28, the least number of fields a row may have.
constexpr std::size_t columnCount = firstLanguageColumn + languageCount;

struct Row {
    // Where the row began, which differs from where it ended if a quoted field contains line
    // breaks. 0 means that no row has begun.
    int line = 0;
    std::vector<std::string> fields;
};

[[noreturn]] void Refuse(const std::string& path, int line, const std::string& problem) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + problem);
}

/// Is fed line by line, so that it knows where each row began.
class CsvReader {
public:
    // The first flag makes the parser stop at a misplaced quote, the second makes csv_fini fail on
    // an unclosed one. Without them both would pass silently.
    CsvReader() { csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI); }
    ~CsvReader() { csv_free(&parser); }

    std::vector<Row> Read(const std::string& path) {
        std::ifstream file(path);
        if (!file)
            throw std::runtime_error(path + ": cannot be read");
        for (std::string text; std::getline(file, text);) {
            ++line;
            // The parser skips blank lines between rows, so they must not count as a row's start.
            // A lone "\r" is what getline leaves of a blank line with Windows line ends.
            if (current.line == 0 && !text.empty() && text != "\r")
                current.line = line;
            // getline removed the line break, but the parser needs it to end a row or to keep it
            // inside a quoted field.
            text += '\n';
            // The parser returns how many bytes it took, and fewer than given means an error.
            if (csv_parse(&parser, text.data(), text.size(), OnField, OnRowEnd, this) != text.size())
                Refuse(path, line, "a quote is out of place");
        }
        if (csv_fini(&parser, OnField, OnRowEnd, this) != 0)
            Refuse(path, current.line, "a quote is never closed");
        return rows;
    }

private:
    static void OnField(void* text, std::size_t size, void* self) {
        static_cast<CsvReader*>(self)->current.fields.emplace_back(static_cast<char*>(text), size);
    }

    static void OnRowEnd(int, void* self) {
        CsvReader& reader = *static_cast<CsvReader*>(self);
        // Leaves an empty row behind, whose line of 0 lets the next line with text mark a new
        // start.
        reader.rows.push_back(std::exchange(reader.current, {}));
    }

    csv_parser parser;
    std::vector<Row> rows;
    Row current;
    int line = 0;
};

/// One line of JSON for each row after the header.
std::string Import(const std::string& path) {
    const std::vector<Row> rows = CsvReader().Read(path);
    std::cout << rows.size() << " rows\n";

    std::map<std::string, int> lineOfKey;
    std::string json = "{";
    // Row 0 is the header, which is skipped without a check.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& [line, fields] = rows[i];
        // Fields beyond the 28th are allowed and ignored.
        if (fields.size() < columnCount)
            Refuse(path, line,
                   "the row has " + std::to_string(fields.size()) + " of " + std::to_string(columnCount) +
                       " columns");
        // emplace keeps an existing entry, so the message names the line where the key came first.
        if (const auto [first, isNew] = lineOfKey.emplace(fields[0], line); !isNew)
            Refuse(path, line,
                   "the key \"" + fields[0] + "\" is already on line " + std::to_string(first->second));

        const std::vector<std::string> texts(fields.begin() + firstLanguageColumn,
                                             fields.begin() + columnCount);
        try {
            // dump throws a type_error on bytes that are not valid UTF-8, which the handler turns
            // into a message with the line.
            json += (i > 1 ? ",\n  " : "\n  ") + nlohmann::json(fields[0]).dump() + ": " +
                    nlohmann::json(texts).dump();
        } catch (const nlohmann::json::type_error&) {
            Refuse(path, line, "the row is not UTF-8");
        }
    }
    return json + "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: import_texts TABLE.csv OUT.json\n";
        return 2;
    }
    try {
        // The whole table is converted before the output is opened, so a refused table leaves the
        // old file as it was.
        const std::string json = Import(argv[1]);
        if (!(std::ofstream(argv[2]) << json << std::flush))
            throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
