#include "GridMatrix.h"

#include <string_view>

#include "NumberText.h"

std::int32_t CellInteger(const QString& text) {
    // Up to nine decimal digits cannot pass the 32-bit range: read them in place.
    if (!text.isEmpty() && text.size() <= 9) {
        std::int32_t value = 0;
        bool digits = true;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < u'0' || u > u'9') {
                digits = false;
                break;
            }
            value = value * 10 + (u - u'0');
        }
        if (digits) return value;
    }
    const QByteArray bytes = text.toUtf8();
    return StrToInt(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
