"""The draws of automatic runs, modelled from the program's rules alone.

A program holds its generator (state, reseed offset) and the machine's clock. The clock shows the
value it was opened at plus the whole milliseconds that the start of the current tick has reached
since the tick it was opened in began; every purchase reads it, reseeds, draws a position among the
unsold numbers and takes the purchase time; after the winning number is drawn the batch takes the
rest-of-batch time.
"""

import bisect

PICOSECONDS_PER_MILLISECOND = 10**9
MASK32 = 0xFFFFFFFF


class Machine:
    def __init__(self, tick_ps, purchase_ps, batch_ps):
        self.tick_ps = tick_ps
        self.purchase_ps = purchase_ps
        self.batch_ps = batch_ps

    def __repr__(self):
        return f"tick {self.tick_ps} ps, purchase {self.purchase_ps} ps, batch {self.batch_ps} ps"


class Program:
    """One opened program: generator state 1, offset 0, its clock at `shown` and `into_tick` ps
    past the beginning of a tick."""

    def __init__(self, machine, shown, into_tick):
        self.machine = machine
        self.opened_shown = shown
        self.elapsed_ps = into_tick  # since the beginning of the tick the program was opened in
        self.state = 1
        self.offset = 0

    def wait(self, picoseconds):
        self.elapsed_ps += picoseconds

    def run_to_win(self, n, m):
        """Batches until a batch wins."""
        if m == 1:
            return self._run_single_purchases(n)
        return self._run_batches(n, m)

    def _run_single_purchases(self, n):
        tick = self.machine.tick_ps
        step = self.machine.purchase_ps + self.machine.batch_ps
        opened = self.opened_shown
        elapsed = self.elapsed_ps
        offset = self.offset
        state = self.state
        tick_start = elapsed // tick * tick
        next_tick = tick_start + tick
        shown = (opened + tick_start // PICOSECONDS_PER_MILLISECOND) & MASK32
        batches = 0
        while True:
            batches += 1
            seed = (shown + offset) & MASK32
            offset = (offset + (seed & 255) + 100) & MASK32
            state = (seed * 214013 + 2531011) & MASK32
            bought = 1 + ((state >> 16) & 32767) % n
            state = (state * 214013 + 2531011) & MASK32
            winner = 1 + ((state >> 16) & 32767) % n
            elapsed += step
            if elapsed >= next_tick:
                tick_start = elapsed // tick * tick
                next_tick = tick_start + tick
                shown = (opened + tick_start // PICOSECONDS_PER_MILLISECOND) & MASK32
            if bought == winner:
                break
        self.elapsed_ps = elapsed
        self.offset = offset
        self.state = state
        return batches

    def _run_batches(self, n, m):
        tick = self.machine.tick_ps
        purchase_ps = self.machine.purchase_ps
        batch_ps = self.machine.batch_ps
        opened = self.opened_shown
        elapsed = self.elapsed_ps
        offset = self.offset
        state = self.state
        tick_start = elapsed // tick * tick
        next_tick = tick_start + tick
        shown = (opened + tick_start // PICOSECONDS_PER_MILLISECOND) & MASK32
        purchases = min(m, n)
        bisect_right = bisect.bisect_right
        insort = bisect.insort
        batches = 0
        while True:
            batches += 1
            sold = []  # the numbers bought in this batch, ascending
            pool = n
            for _ in range(purchases):
                seed = (shown + offset) & MASK32
                offset = (offset + (seed & 255) + 100) & MASK32
                state = (seed * 214013 + 2531011) & MASK32
                position = 1 + ((state >> 16) & 32767) % pool
                # The position-th unsold number: the least x with x - (sold numbers <= x) == position.
                number = position
                while True:
                    candidate = position + bisect_right(sold, number)
                    if candidate == number:
                        break
                    number = candidate
                insort(sold, number)
                pool -= 1
                elapsed += purchase_ps
                if elapsed >= next_tick:
                    tick_start = elapsed // tick * tick
                    next_tick = tick_start + tick
                    shown = (opened + tick_start // PICOSECONDS_PER_MILLISECOND) & MASK32
            state = (state * 214013 + 2531011) & MASK32
            winner = 1 + ((state >> 16) & 32767) % n
            elapsed += batch_ps
            if elapsed >= next_tick:
                tick_start = elapsed // tick * tick
                next_tick = tick_start + tick
                shown = (opened + tick_start // PICOSECONDS_PER_MILLISECOND) & MASK32
            index = bisect_right(sold, winner)
            if index and sold[index - 1] == winner:
                break
        self.elapsed_ps = elapsed
        self.offset = offset
        self.state = state
        return batches
