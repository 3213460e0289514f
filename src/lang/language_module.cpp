#include "language_module.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> current;

} // namespace

bool SwitchResources(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return false;
    if (current)
        QCoreApplication::removeTranslator(current.get());
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}
