// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb.h"

namespace verbgen {

char typeCode(VerbType type) {
    switch (type) {
    case VerbType::Weak:
        return 'w';
    case VerbType::Strong:
        return 's';
    case VerbType::Mixed:
        return 'm';
    case VerbType::Irregular:
        return 'i';
    case VerbType::Modal:
        return 'd';
    }
    return 'w';
}

} // namespace verbgen
