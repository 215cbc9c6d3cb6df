#pragma once
// Tween records in fixed blocks: a record keeps its address while the pool grows, so callbacks
// that make tweens never move the record being advanced. A block's records lie side by side, and
// their extras after them.

#include "platform/tween/TweenRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Fernix::Platform::TweenDetail {

class TweenRecordStore {
public:
    TweenRecord& operator[](std::uint32_t slot) {
        return m_blocks[slot / kBlockSize]->records[slot % kBlockSize];
    }
    const TweenRecord& operator[](std::uint32_t slot) const {
        return m_blocks[slot / kBlockSize]->records[slot % kBlockSize];
    }
    std::uint32_t Size() const { return m_size; }

    // A new default record at the end, in slot Size() - 1.
    TweenRecord& Add() {
        if (m_size % kBlockSize == 0) m_blocks.push_back(std::make_unique<Block>());
        Block& block = *m_blocks.back();
        const std::uint32_t index = m_size++ % kBlockSize;
        TweenRecord& record = block.records[index];
        record.m_extras = &block.extras[index];
        record.m_extras->slot = m_size - 1;
        return record;
    }

private:
    static constexpr std::uint32_t kBlockSize = 64;
    struct Block {
        std::array<TweenRecord, kBlockSize> records;
        std::array<TweenExtras, kBlockSize> extras;
    };

    std::vector<std::unique_ptr<Block>> m_blocks;
    std::uint32_t m_size = 0;
};

} // namespace Fernix::Platform::TweenDetail
