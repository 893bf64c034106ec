/*
 * Appends every page of each in-memory PDF part, in order, to one empty qpdf document and writes
 * it to memory. The first part also gives its information dictionary and minimum PDF version. With
 * no parts, a document without pages is written.
 */
#include "report/qt/pdf_join.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

#include "common/error.h"

namespace balka {

std::string JoinPdfDocuments(const std::vector<std::string>& parts, const std::filesystem::path& target) {
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper pages(joined);
        // The parts stay open until the whole is written: a copied page reads its streams from its part then.
        std::vector<std::unique_ptr<QPDF>> sources;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto& part = sources.emplace_back(std::make_unique<QPDF>());
            part->setSuppressWarnings(true);
            // qpdf names each part in its messages by this label, counted from 1.
            const std::string name = "part " + std::to_string(i + 1);
            part->processMemoryFile(name.c_str(), parts[i].data(), parts[i].size());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*part).getAllPages()) {
                // false appends the page after those already added, which keeps the parts' order.
                pages.addPage(page, false);
            }
        }
        QPDFWriter writer(joined);
        if (!sources.empty()) {
            QPDFObjectHandle info = sources.front()->getTrailer().getKey("/Info");
            if (info.isDictionary()) {
                // The dictionary belongs to another QPDF, so it is copied into the joined one
                // first.
                joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
            }
            writer.setMinimumPDFVersion(sources.front()->getPDFVersion());
        }
        writer.setOutputMemory();
        writer.write();
        // getBuffer hands the buffer to the caller, and the unique_ptr frees it.
        const std::unique_ptr<Buffer> bytes(writer.getBuffer());
        return std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
    } catch (const std::bad_alloc&) {
        // Running out of memory passes on as it is, not as a write failure.
        throw;
    } catch (const std::exception& failure) {
        throw FileWriteError(target,
                             std::string("не удалось собрать части документа PDF (") + failure.what() + ")");
    }
}

}  // namespace balka
