#!/usr/bin/python3
"""numpy's vectorized busday_count on the workload of CliHolidayOptionsBench: a million pairs
of dates drawn evenly from 1752-09-14 .. 3999-12-31, Monday to Friday, 10,000 holidays.
Prints the best of five runs in milliseconds."""

import time

import numpy as np

EARLIEST = np.datetime64("1752-09-14")
LATEST = np.datetime64("3999-12-31")


def main():
    random = np.random.default_rng(2000)
    span = int((LATEST - EARLIEST).astype(int)) + 1
    first = EARLIEST + random.integers(0, span, 1_000_000).astype("timedelta64[D]")
    second = EARLIEST + random.integers(0, span, 1_000_000).astype("timedelta64[D]")
    holidays = np.unique(EARLIEST + random.integers(0, span, 10_500).astype("timedelta64[D]"))
    holidays = holidays[:10_000]
    # busday_count wants begin <= end for a positive count; the batch takes either order.
    begin = np.minimum(first, second)
    end = np.maximum(first, second)
    calendar = np.busdaycalendar(weekmask="1111100", holidays=holidays)
    best = None
    for _ in range(5):
        started = time.perf_counter()
        np.busday_count(begin, end, busdaycal=calendar)
        took = time.perf_counter() - started
        best = took if best is None else min(best, took)
    print(f"numpy busday_count, 1,000,000 pairs, 10,000 holidays: {best * 1000:.1f} ms")


if __name__ == "__main__":
    main()
