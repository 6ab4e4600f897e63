/*
 * Supplies Russian words for the texts of one Qt context, found by comparing the English source
 * with a short fixed table.
 */
#include "MissingQtWords.h"

#include <cstring>

QString MissingQtWords::translate(const char* context, const char* source, const char*, int) const {
    if (!context || !source || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    struct Word {
        const char *english, *russian;
    };
    static constexpr Word Words[] = {{"Folder", "Папка"},   {"Drive", "Диск"},
                                     {"Shortcut", "Ярлык"}, {"Alias", "Псевдоним"},
                                     {"File", "Файл"},      {"Unknown", "Неизвестно"},
                                     {"%1 File", "Файл %1"}};
    for (const Word& word : Words)
        if (std::strcmp(source, word.english) == 0) return QString::fromUtf8(word.russian);
    // A null string, not merely an empty one, makes Qt ask the next installed translator.
    return {};
}
